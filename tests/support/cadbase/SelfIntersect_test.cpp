#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "PolyCases.h"
#include "support/cadbase/AreaOpr.h"
#include "support/cadbase/BulgeArc.h"
#include "support/cadbase/ChainCrossing.h"
#include "support/cadbase/EdgesApart.h"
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

// Larger outlines, most of them simple, where the quick proof is tried before the sweep:
// stars with arcs, runs on one line or nearly, edges that fold back, at drawing and site
// scale, some with a vertex pulled to another one less or more than the tolerance away,
// some open and ending on their start.
TEST(SelfIntersect, QuickProofAndSweepAgreeWithThePairwiseScan) {
    std::mt19937 random(7719);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double gaps[] = {0.0, 0.5e-6, 1.5e-6, 3e-6, 1e-3};
    const double offLine[] = {0.0, 1e-7, 1e-6, 2.5e-6, 1e-4, -3e-6};
    int proven = 0, meeting = 0;
    for (int round = 0; round < 120; ++round) {
        const double origin = round % 3 == 0 ? 1e6 : 0.0;
        const int corners = 40 + static_cast<int>(random() % 160);
        PolyVertices poly;
        poly.closed = round % 5 != 0;
        for (int i = 0; i < corners; ++i) {
            const double angle = 6.283185307179586 * (i + 0.5 * unit(random)) / corners;
            const double radius = 500.0 + 300.0 * unit(random);
            const AcGePoint2d at(origin + radius * std::cos(angle),
                                 origin + radius * std::sin(angle));
            const double bulge = random() % 4 == 0 ? 0.4 * unit(random) - 0.2 : 0.0;
            if (i > 0 && bulge == 0.0 && random() % 5 == 0) {
                // A run up to this corner through a point on its line or just off it, on
                // either side of the tolerance.
                const AcGePoint2d from = poly.points.last();
                const AcGeVector2d off = (at - from).perpVector().normal();
                poly.points.append(from + (at - from) * 0.45 + off * offLine[random() % 6]);
                poly.bulges.append(0.0);
            }
            if (round % 6 == 2 && i == corners / 3) {
                // An edge that folds back over the one before.
                const AcGePoint2d from = poly.points.last();
                poly.points.append(from + (at - from) * 0.5);
                poly.bulges.append(0.0);
                poly.points.append(from + (at - from) * 0.3);
                poly.bulges.append(0.0);
            }
            poly.points.append(at);
            poly.bulges.append(bulge);
        }
        if (!poly.closed && round % 10 == 5) {
            // The last edge folds back over the one before: only neighbours meet.
            const AcGePoint2d from = poly.points[poly.points.length() - 2];
            const AcGePoint2d at = poly.points.last();
            poly.bulges[poly.bulges.length() - 2] = 0.0;
            poly.points.append(from + (at - from) * 0.3);
            poly.bulges.append(0.0);
        }
        if (!poly.closed && round % 2 == 0) {
            poly.points.append(poly.points.first());
            poly.bulges.append(0.0);
        }
        if (round % 4 == 1) {
            // A vertex pulled next to one far along the outline.
            const int count = poly.points.length();
            const int to = static_cast<int>(random() % count);
            const int from = (to + count / 2) % count;
            poly.points[from] = poly.points[to] + AcGeVector2d(gaps[round % 5], 0.0);
        }
        const bool expected = PairwiseMeets(poly);
        const bool shownApart = cadbase::EdgesShownApart(poly);
        EXPECT_FALSE(shownApart && expected) << "round " << round;
        EXPECT_EQ(cadbase::PolyMeetsItself(poly), expected) << "round " << round;
        proven += shownApart ? 1 : 0;
        meeting += expected ? 1 : 0;
    }
    // The proof went through often, and outlines that meet themselves were among the rounds.
    EXPECT_GT(proven, 30);
    EXPECT_GT(meeting, 10);
}

// The bulge of an arc from `from` to `to` that leaves `from` turned by `turn` from direction
// `heading`: 0 makes a tangent join.
double BulgeLeaving(const AcGePoint2d& from, const AcGePoint2d& to, const AcGeVector2d& heading,
                    double turn) {
    const double chord = (to - from).angle();
    return std::tan(0.5 * std::remainder(chord - heading.angle() - turn, 6.283185307179586));
}

// The point of the arc's circle `turns` of its sweep from its start (beyond its end for more
// than 1, before its start for less than 0).
AcGePoint2d OnCircle(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, double turns) {
    cadbase::BulgeArc circle;
    EXPECT_TRUE(cadbase::MakeBulgeArc(start, end, bulge, circle));
    const double angle = circle.startAngle + turns * circle.sweep;
    return circle.centre + AcGeVector2d(std::cos(angle), std::sin(angle)) * circle.radius;
}

// Outlines where every other edge is an arc, as a gear with arcs has them, with the joins the
// quick proof decides on its own: arcs that leave their line as a tangent or nearly, arcs
// that turn back over their neighbour, a line whose far end lies on its neighbour arc's
// circle (on the arc, or beyond it on the circle's other part), runs of lines on one line,
// vertices pulled onto others, at drawing and site scale.
TEST(SelfIntersect, QuickProofWithArcsAgreesWithThePairwiseScan) {
    std::mt19937 random(4471);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double turns[] = {0.0, 1e-9, 1e-6, 1e-4, -1e-4, 0.05, -0.3, 0.8};
    const double beyond[] = {1.3, 0.5, 1.6, -0.3};
    int proven = 0, meeting = 0;
    for (int round = 0; round < 150; ++round) {
        const double origin = round % 3 == 0 ? 1e6 : 0.0;
        const int corners = 24 + static_cast<int>(random() % 80);
        PolyVertices poly;
        poly.closed = round % 4 != 0;
        for (int i = 0; i < corners; ++i) {
            const double angle = 6.283185307179586 * (i + 0.5 * unit(random)) / corners;
            const double radius = 500.0 + 100.0 * unit(random);
            poly.points.append(
                AcGePoint2d(origin + radius * std::cos(angle), origin + radius * std::sin(angle)));
            poly.bulges.append(i % 2 == 1 ? 0.4 * unit(random) - 0.2 : 0.0);
        }
        const int n = poly.points.length();
        for (int i = 1; i + 1 < n; i += 2) {
            const AcGePoint2d& before = poly.points[i - 1];
            const AcGePoint2d& from = poly.points[i];
            const AcGePoint2d& to = poly.points[i + 1];
            // About one join of each kind in an outline, tangents more often.
            switch (random() % static_cast<unsigned>(corners)) {
                case 0:
                case 5:
                case 6:
                case 7:  // leaves the line before it as a tangent, or turned a little
                    poly.bulges[i] = BulgeLeaving(from, to, from - before, turns[random() % 8]);
                    break;
                case 1:  // turns back over the line before it
                    poly.bulges[i] = (random() % 2 == 0 ? 1.0 : -1.0) * (1.0 + unit(random));
                    break;
                case 2:  // the line before it starts on the circle, on the arc or beyond it
                    poly.points[i - 1] = OnCircle(from, to, poly.bulges[i], beyond[random() % 4]);
                    break;
                case 3:  // the line after it ends on the circle, on the arc or beyond it
                    poly.points[i + 2 == n ? 0 : i + 2] =
                        OnCircle(from, to, poly.bulges[i], beyond[random() % 4]);
                    break;
                case 4:  // the line before it runs on through a vertex on its line
                    poly.points.insertAt(i, before + (from - before) * 0.5);
                    poly.bulges.insertAt(i, 0.0);
                    ++i;
                    break;
                default:
                    break;
            }
        }
        if (!poly.closed && round % 2 == 0) {
            poly.points.append(poly.points.first());
            poly.bulges.append(0.0);
        }
        if (round % 5 == 1) {
            // A vertex pulled onto one far along the outline, or a little off it.
            const int count = poly.points.length();
            const int to = static_cast<int>(random() % count);
            const double gap = round % 2 == 0 ? 0.0 : 1e-3;
            poly.points[(to + count / 2) % count] = poly.points[to] + AcGeVector2d(gap, gap);
        }
        const bool expected = PairwiseMeets(poly);
        const bool shownApart = cadbase::EdgesShownApart(poly);
        EXPECT_FALSE(shownApart && expected) << "round " << round;
        EXPECT_EQ(cadbase::PolyMeetsItself(poly), expected) << "round " << round;
        proven += shownApart ? 1 : 0;
        meeting += expected ? 1 : 0;
    }
    EXPECT_GT(proven, 15);
    EXPECT_GT(meeting, 15);
}

// Outlines of a few lobes drawn with many vertices, so that long runs of edges keep on in one
// direction in x and in y, as on a gear tooth: vertices pulled next to one far along the
// outline or to one a few edges on along the same run, edges folded back over the one before,
// runs through vertices on their line, short edges along a run, lobes pressed against each other,
// an arc now and then.
TEST(SelfIntersect, QuickProofOnLongRunsAgreesWithThePairwiseScan) {
    std::mt19937 random(9157);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double gaps[] = {0.0, 0.5e-6, 1.5e-6, 3e-6, 1e-3};
    int proven = 0, meeting = 0;
    for (int round = 0; round < 80; ++round) {
        const double origin = round % 3 == 0 ? 1e6 : 0.0;
        const int vertices = 120 + static_cast<int>(random() % 200);
        const int lobes = 2 + static_cast<int>(random() % 5);
        // Deep lobes come near one another, or past one another when the depth passes 1.
        const double depth = round % 7 == 3 ? 1.0 + 0.02 * unit(random) : 0.6 * unit(random);
        PolyVertices poly;
        poly.closed = round % 4 != 0;
        for (int i = 0; i < vertices; ++i) {
            const double angle = 6.283185307179586 * i / vertices;
            const double radius = 500.0 * (1.0 + depth * std::sin(lobes * angle));
            poly.points.append(AcGePoint2d(origin + radius * std::cos(angle),
                                           origin + radius * std::sin(angle) * 0.5));
            poly.bulges.append(random() % 40 == 0 ? 0.2 * unit(random) - 0.1 : 0.0);
        }
        const int count = poly.points.length();
        const AcGeVector2d gap(gaps[round % 5], gaps[(round / 5) % 5]);
        const int at = static_cast<int>(random() % static_cast<unsigned>(count - 8));
        switch (round % 6) {
            case 0:  // a vertex next to one far along the outline
                poly.points[(at + count / 2) % count] = poly.points[at] + gap;
                break;
            case 1:  // a vertex next to one a few edges on along the same run
                poly.points[at + 2 + static_cast<int>(random() % 4)] = poly.points[at] + gap;
                break;
            case 2: {  // an edge folded back over the one before
                const AcGePoint2d from = poly.points[at];
                const AcGePoint2d to = poly.points[at + 1];
                poly.bulges[at] = 0.0;
                poly.points.insertAt(at + 1, from + (to - from) * 1.5);
                poly.bulges.insertAt(at + 1, 0.0);
                break;
            }
            case 3:  // a run through a vertex on its line, or just off it
                poly.bulges[at] = 0.0;
                poly.points.insertAt(
                    at + 1, poly.points[at] + (poly.points[at + 1] - poly.points[at]) * 0.5 + gap);
                poly.bulges.insertAt(at + 1, 0.0);
                break;
            case 4: {  // a short edge along the run, its neighbours' neighbours close by
                const AcGePoint2d from = poly.points[at];
                const AcGePoint2d to = poly.points[at + 1];
                poly.bulges[at] = 0.0;
                poly.points.insertAt(at + 1, to - (to - from).normal() * (1e-6 + gap.x));
                poly.bulges.insertAt(at + 1, 0.0);
                break;
            }
            default:
                break;
        }
        if (!poly.closed && round % 8 == 4) {
            poly.points.append(poly.points.first());
            poly.bulges.append(0.0);
        }
        const bool expected = PairwiseMeets(poly);
        const bool shownApart = cadbase::EdgesShownApart(poly);
        EXPECT_FALSE(shownApart && expected) << "round " << round;
        EXPECT_EQ(cadbase::PolyMeetsItself(poly), expected) << "round " << round;
        proven += shownApart ? 1 : 0;
        meeting += expected ? 1 : 0;
    }
    EXPECT_GT(proven, 20);
    EXPECT_GT(meeting, 10);
}

}  // namespace

namespace {

// A quarter turn about the origin, `turns` times: exact in doubles.
PolyVertices QuarterTurned(const PolyVertices& poly, int turns) {
    PolyVertices result = poly;
    for (AcGePoint2d& p : result.points)
        for (int t = 0; t < turns; ++t) p.set(-p.y, p.x);
    return result;
}

// An open chain ending in an arc from (0,0) to (10,0) that bulges down, and beginning with a
// spike that comes to `gap` short of one of the arc's outermost points: the lowest, at its
// middle, or for an arc longer than a half turn the rightmost point of its circle. The spike
// lies wholly outside the box of the arc's ends.
enum class Outermost { kLowest, kRightmost };

PolyVertices SpikeAtArc(double bulge, double gap, Outermost point) {
    const double centreY = 10.0 * (1.0 - bulge * bulge) / (4.0 * bulge);
    const double radius = 10.0 * (1.0 + bulge * bulge) / (4.0 * bulge);
    const bool lowest = point == Outermost::kLowest;
    const AcGePoint2d tip =
        lowest ? AcGePoint2d(5, -5.0 * bulge) : AcGePoint2d(5 + radius, centreY);
    const AcGeVector2d away = lowest ? AcGeVector2d(0, -1) : AcGeVector2d(1, 0);
    const AcGeVector2d across(away.y, -away.x);
    const AcGePoint2d first = tip + away * 20.0 + across;
    const AcGePoint2d near = tip + away * gap;
    const AcGePoint2d last = tip + away * 20.0 - across;
    return MakePoly({{first.x, first.y, 0},
                     {near.x, near.y, 0},
                     {last.x, last.y, 0},
                     {40, last.y, 0},
                     {40, 30, 0},
                     {0, 30, 0},
                     {0, 0, bulge},
                     {10, 0, 0}},
                    false);
}

// An arc's box holds the points of its circle that it passes beyond its ends: spikes that
// touch, cross or clear an arc's outermost points in each direction (quarter turns), with the
// arc run either way (reversed) and shorter or longer than a half turn.
TEST(SelfIntersect, ArcsAreBoxedWhole) {
    struct Gap {
        double gap;
        bool meets;
    };
    const Gap gaps[] = {{0.0, true}, {-0.5, true}, {0.2, false}};
    struct Spike {
        double bulge;
        Outermost point;
    };
    const Spike spikes[] = {{0.5, Outermost::kLowest},    {1.0, Outermost::kLowest},
                            {1.5, Outermost::kLowest},    {3.0, Outermost::kLowest},
                            {1.5, Outermost::kRightmost}, {3.0, Outermost::kRightmost}};
    for (const Spike& spike : spikes) {
        for (const Gap& g : gaps) {
            for (int turns = 0; turns < 4; ++turns) {
                for (const bool reversed : {false, true}) {
                    PolyVertices poly =
                        QuarterTurned(SpikeAtArc(spike.bulge, g.gap, spike.point), turns);
                    if (reversed) poly = cadbase_test::Reversed(poly);
                    const std::string name =
                        "bulge " + std::to_string(spike.bulge) +
                        (spike.point == Outermost::kLowest ? ", lowest" : ", rightmost") +
                        ", gap " + std::to_string(g.gap) + ", turns " + std::to_string(turns) +
                        (reversed ? ", reversed" : "");
                    EXPECT_EQ(PairwiseMeets(poly), g.meets) << name;
                    EXPECT_EQ(cadbase::PolyMeetsItself(poly), g.meets) << name;
                    // Clear spikes are settled by the quick proof itself.
                    if (!g.meets) {
                        EXPECT_TRUE(cadbase::EdgesShownApart(poly)) << name;
                    }
                }
            }
        }
    }
}

// Gear-like outlines with every other edge an arc, so that runs of arcs and lines keep on in
// one direction between the points where the outline turns back on an axis, as on a gear
// with arcs: some with null edges (a vertex repeated, or one a little less than the tolerance
// from the one before), a vertex pulled onto or next to one far along the outline, a tooth
// pressed into its neighbour, at drawing and site scale.
TEST(SelfIntersect, QuickProofOnArcRunsAgreesWithThePairwiseScan) {
    std::mt19937 random(31337);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double gaps[] = {0.0, 0.5e-6, 1.5e-6, 1e-3};
    int proven = 0, provenWithNullEdges = 0, meeting = 0;
    for (int round = 0; round < 60; ++round) {
        const double origin = round % 3 == 0 ? 1e6 : 0.0;
        const int vertices = 2 * (60 + static_cast<int>(random() % 80));
        const int teeth = 3 + static_cast<int>(random() % 4);
        const double depth = round % 9 == 4 ? 1.05 : 0.15 + 0.3 * unit(random);
        const double bulge = (round % 2 == 0 ? 0.2 : -0.2) * (0.5 + unit(random));
        PolyVertices poly;
        poly.closed = round % 5 != 0;
        for (int i = 0; i < vertices; ++i) {
            const double angle = 6.283185307179586 * i / vertices;
            const double tooth = std::fmod(angle * teeth / 6.283185307179586, 1.0);
            const double height = tooth < 0.25   ? tooth * 4
                                  : tooth < 0.5  ? 1
                                  : tooth < 0.75 ? 3 - tooth * 4
                                                 : 0;
            const double radius = 400.0 * (1.0 - depth + depth * height);
            poly.points.append(
                AcGePoint2d(origin + radius * std::cos(angle), origin + radius * std::sin(angle)));
            poly.bulges.append(i % 2 == 1 ? bulge : 0.0);
        }
        if (round % 2 == 1) {
            // Null edges: a vertex repeated, or set down just within the tolerance.
            for (int k = 0; k < 3; ++k) {
                const int at = 1 + static_cast<int>(random() % (poly.points.length() - 2));
                const AcGeVector2d off =
                    k == 0 ? AcGeVector2d(0, 0) : AcGeVector2d(0.4e-6, -0.5e-6);
                poly.points.insertAt(at, poly.points[at] + off);
                poly.bulges.insertAt(at, poly.bulges[at]);
            }
        }
        if (round % 4 == 2) {
            // A vertex pulled onto one far along the outline, or next to it.
            const int count = poly.points.length();
            const int to = static_cast<int>(random() % count);
            const double gap = gaps[(round / 4) % 4];
            poly.points[(to + count / 2) % count] = poly.points[to] + AcGeVector2d(gap, gap);
        }
        if (!poly.closed && round % 10 == 5) {
            poly.points.append(poly.points.first());
            poly.bulges.append(0.0);
        }
        const bool expected = PairwiseMeets(poly);
        const bool shownApart = cadbase::EdgesShownApart(poly);
        EXPECT_FALSE(shownApart && expected) << "round " << round;
        EXPECT_EQ(cadbase::PolyMeetsItself(poly), expected) << "round " << round;
        proven += shownApart ? 1 : 0;
        provenWithNullEdges += shownApart && round % 2 == 1 ? 1 : 0;
        meeting += expected ? 1 : 0;
    }
    EXPECT_GT(proven, 25);
    EXPECT_GT(provenWithNullEdges, 10);
    EXPECT_GT(meeting, 8);
}

}  // namespace
