#include "support/cadbase/NeedlessVertices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PolyCases.h"
#include "support/cadbase/LoopArea.h"

namespace {

using cadbase::PolyVertices;
using cadbase_test::Describe;
using cadbase_test::kInvariantTol;
using cadbase_test::MakePoly;
using cadbase_test::SamePoint;

constexpr double kPi = 3.14159265358979323846;
const double kQuarter = std::tan(kPi / 8);

TEST(NeedlessVertices, OpenPolylinesAndTheirDistances) {
    struct Case {
        const char* name;
        PolyVertices poly;
        std::vector<double> distances;
        std::vector<AcGePoint2d> expected;
        std::vector<double> expectedDistances;
    } cases[] = {
        {"a straight run keeps the first distance",
         MakePoly({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false),
         {1, 2, 3},
         {{0, 0}, {10, 0}, {10, 10}},
         {1, 3}},
        {"a null edge takes its own distance along",
         MakePoly({{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 5, 0}}, false),
         {1, 2, 3},
         {{0, 0}, {5, 0}, {5, 5}},
         {1, 3}},
        {"a null last edge",
         MakePoly({{0, 0, 0}, {5, 0, 0}, {5, 0, 0}}, false),
         {1, 2},
         {{0, 0}, {5, 0}},
         {1}},
        {"a null first edge",
         MakePoly({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}}, false),
         {1, 2},
         {{0, 0}, {5, 0}},
         {2}},
        {"running back is no straight run",
         MakePoly({{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, false),
         {1, 2},
         {{0, 0}, {10, 0}, {5, 0}},
         {1, 2}},
        {"a bend is kept",
         MakePoly({{0, 0, 0}, {10, 0, 0}, {20, 0.01, 0}}, false),
         {1, 2},
         {{0, 0}, {10, 0}, {20, 0.01}},
         {1, 2}},
        {"two arcs along one circle",
         MakePoly({{5, 0, kQuarter}, {0, 5, kQuarter}, {-5, 0, 0}}, false),
         {4, 7},
         {{5, 0}, {-5, 0}},
         {4}},
        {"arcs of one circle turning back",
         MakePoly({{5, 0, kQuarter}, {0, 5, -kQuarter}, {5, 0, 0}}, false),
         {4, 7},
         {{5, 0}, {0, 5}, {5, 0}},
         {4, 7}},
    };
    for (const Case& c : cases) {
        PolyVertices cleaned = c.poly;
        AcGeDoubleArray distances;
        for (double d : c.distances) distances.append(d);
        ASSERT_TRUE(cadbase::RemoveNeedlessVertices(cleaned, cadbase::kMergeRuns, &distances))
            << c.name;
        ASSERT_EQ(cleaned.VertexCount(), static_cast<int>(c.expected.size()))
            << c.name << ": " << Describe(cleaned);
        for (int i = 0; i < cleaned.VertexCount(); ++i)
            EXPECT_TRUE(SamePoint(cleaned.points[i], c.expected[static_cast<size_t>(i)], 0.0))
                << c.name << " vertex " << i;
        ASSERT_EQ(distances.length(), static_cast<int>(c.expectedDistances.size())) << c.name;
        for (int i = 0; i < distances.length(); ++i)
            EXPECT_EQ(distances[i], c.expectedDistances[static_cast<size_t>(i)]) << c.name;
        EXPECT_FALSE(cleaned.closed);
    }
}

TEST(NeedlessVertices, MergedArcsKeepTheirLength) {
    const PolyVertices arcs = MakePoly({{5, 0, kQuarter}, {0, 5, kQuarter}, {-5, 0, 0}}, false);
    PolyVertices cleaned = arcs;
    ASSERT_TRUE(cadbase::RemoveNeedlessVertices(cleaned, cadbase::kMergeRuns));
    ASSERT_EQ(cleaned.VertexCount(), 2);
    EXPECT_NEAR(cleaned.bulges[0], 1.0, 1e-12);  // a half circle
    EXPECT_NEAR(cadbase::MeasureLoop(cleaned).length, cadbase::MeasureLoop(arcs).length,
                kInvariantTol);
}

TEST(NeedlessVertices, DegenerateInputs) {
    PolyVertices allMeet = MakePoly({{3, 3, 0}, {3, 3, 0}, {3, 3, 0}}, true);
    AcGeDoubleArray distances;
    for (double d : {1.0, 2.0, 3.0}) distances.append(d);
    ASSERT_TRUE(cadbase::RemoveNeedlessVertices(allMeet, cadbase::kMergeRuns, &distances));
    EXPECT_EQ(allMeet.VertexCount(), 1);
    EXPECT_EQ(distances.length(), 0);

    for (bool closed : {false, true}) {
        PolyVertices single = MakePoly({{1, 2, 0}}, closed);
        EXPECT_TRUE(cadbase::RemoveNeedlessVertices(single, cadbase::kMergeRuns));
        EXPECT_EQ(single.VertexCount(), 1) << closed;
    }
    PolyVertices none;
    EXPECT_TRUE(cadbase::RemoveNeedlessVertices(none, cadbase::kMergeRuns));
    EXPECT_EQ(none.VertexCount(), 0);

    // A distance count that does not match the edges changes nothing.
    PolyVertices run = MakePoly({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, false);
    AcGeDoubleArray wrong;
    wrong.append(1.0);
    EXPECT_FALSE(cadbase::RemoveNeedlessVertices(run, cadbase::kMergeRuns, &wrong));
    EXPECT_EQ(run.VertexCount(), 3);
    EXPECT_EQ(wrong.length(), 1);

    // Mode 0 drops null edges only.
    PolyVertices both = MakePoly({{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}}, false);
    ASSERT_TRUE(cadbase::RemoveNeedlessVertices(both, 0));
    EXPECT_EQ(both.VertexCount(), 3);
}

}  // namespace
