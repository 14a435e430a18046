#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "PolyCases.h"
#include "support/cadbase/AreaOpr.h"
#include "support/cadbase/ChainCrossing.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace {

using cadbase::PolyVertices;
using cadbase_test::MakePoly;

struct Case {
    const char* name;
    PolyVertices poly;
    bool meets;
};

TEST(SelfIntersect, OpenChains) {
    const Case cases[] = {
        {"a bend", MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false), false},
        {"crossing", MakePoly({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, false), true},
        {"an arc meeting the next line again",
         MakePoly({{0, 0, -1}, {10, 0, 0}, {5, 10, 0}, {5, -10, 0}}, false), true},
        {"one edge", MakePoly({{0, 0, 0}, {10, 0, 0}}, false), false},
    };
    for (const Case& c : cases) EXPECT_EQ(cadbase::PolyMeetsItself(c.poly), c.meets) << c.name;
}

TEST(SelfIntersect, EdgeListsAreRingsOnlyWhenTheyReturn) {
    // An edge list that does not return to its start: the first and last edges are no
    // neighbours, and their touch counts.
    CArray<CGeBorder> chain =
        cadbase_test::BordersOf(MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true));
    EXPECT_EQ(AreaOpr::IsSelfIntersect(chain), 0);
    chain[2].SetPointEnd(AcGePoint3d(5, 0, 0));
    EXPECT_EQ(AreaOpr::IsSelfIntersect(chain), 1);
    // A null edge at the end does not make the chain a ring.
    chain.Add(CGeBorder(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 0, 0), 0.0));
    EXPECT_EQ(AreaOpr::IsSelfIntersect(chain), 1);
}

}  // namespace

namespace {

// The plain pairwise scan the sweep must agree with: every pair of edges, neighbours allowed
// to meet at their joint only.
bool PairwiseMeets(const PolyVertices& poly) {
    std::vector<cadbase::EdgeCurve> edges;
    for (int i = 0; i < poly.EdgeCount(); ++i)
        if (!poly.Edge(i).IsNull()) edges.push_back(poly.Edge(i));
    const int n = static_cast<int>(edges.size());
    const bool ring = cadbase::EndsWhereItStarts(poly);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const auto& a = edges[static_cast<size_t>(i)];
            const auto& b = edges[static_cast<size_t>(j)];
            const cadbase::CommonPoints found =
                cadbase::FindCommonPoints(a, b, vqcommon::kLibraryTolerance);
            for (int k = 0; k < found.count; ++k) {
                const AcGePoint2d& p = found.points[k];
                const bool atJoint =
                    (j == i + 1 &&
                     (vqcommon::Compare(p, a.End()) || vqcommon::Compare(p, b.Start()))) ||
                    (ring && i == 0 && j == n - 1 &&
                     (vqcommon::Compare(p, b.End()) || vqcommon::Compare(p, a.Start())));
                if (!atJoint) return true;
            }
        }
    }
    return false;
}

TEST(SelfIntersect, SweepAgreesWithThePairwiseScan) {
    // Small integer grids give many touches, overlaps, vertical edges and shared vertices.
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> coordinate(0, 6);
    std::uniform_int_distribution<int> count(3, 9);
    const double bulges[] = {0, 0, 0, 0.5, -0.5, 1, -1, 0.2};
    std::uniform_int_distribution<int> bulge(0, 7);
    int meeting = 0;
    for (int round = 0; round < 3000; ++round) {
        PolyVertices poly;
        poly.closed = round % 3 != 0;
        const int n = count(random);
        for (int i = 0; i < n; ++i) {
            poly.points.append(AcGePoint2d(coordinate(random), coordinate(random)));
            poly.bulges.append(bulges[bulge(random)]);
        }
        const bool expected = PairwiseMeets(poly);
        meeting += expected ? 1 : 0;
        ASSERT_EQ(cadbase::PolyMeetsItself(poly), expected) << cadbase_test::Describe(poly);
    }
    // Both answers occur often enough for the comparison to mean something.
    EXPECT_GT(meeting, 300);
    EXPECT_LT(meeting, 2700);
}

PolyVertices Spike(double tipX) {
    return MakePoly({{10, -5, -1},
                     {10, 5, 0},
                     {30, 5, 0},
                     {30, 20, 0},
                     {-10, 20, 0},
                     {-10, 1, 0},
                     {tipX, 0, 0},
                     {-10, -1, 0},
                     {-10, -20, 0},
                     {30, -20, 0},
                     {30, -5, 0}},
                    true);
}

TEST(SelfIntersect, TouchesTheSweepCouldMiss) {
    const Case cases[] = {
        // A spike from the left whose tip reaches the leftmost point of an arc bulging left.
        {"a vertex on an arc's leftmost point", Spike(5.0), true},
        {"a vertex a little off an arc's leftmost point", Spike(4.99), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cadbase::PolyMeetsItself(c.poly), c.meets) << c.name;
        EXPECT_EQ(PairwiseMeets(c.poly), c.meets) << c.name;
    }
}

}  // namespace
