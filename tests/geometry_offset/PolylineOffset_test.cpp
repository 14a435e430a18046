// The joining offset's entry points and sign conventions, the closed and open procedures on
// their own, and the clean-up's distances against a vertex-by-vertex look-up.

#include <algorithm>
#include <functional>
#include <random>

#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/VqPoly.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/geometry_offset/OffsetCases.h"
#include "tests/geometry_offset/OffsetInputs.h"
#include "tests/geometry_offset/OffsetProcedures.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Distances;
using vqtest::IsUntouched;
using vqtest::MakePolyline;
using vqtest::Untouched;
using vqtest::PolyVertex;

// Gives the tests two ways in: the public entry points through geo, and the single steps behind
// them through procedures, which take a polyline and its distances without cleaning them up first.
class PolylineOffset : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    vqtest::OffsetProcedures procedures;
};

// The same square in both directions. The expected rings below move its sides by 1 and list their
// corners in the order of the ring they come from, beginning at the moved (0, 0), because the
// comparison demands the same start vertex.
const std::vector<PolyVertex> kCounterClockwise = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<PolyVertex> kClockwise = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
const std::vector<PolyVertex> kShrunk = {{1, 1}, {9, 1}, {9, 9}, {1, 9}};
const std::vector<PolyVertex> kGrown = {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}};
const std::vector<PolyVertex> kGrownClockwise = {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}};
const std::vector<PolyVertex> kShrunkClockwise = {{1, 1}, {1, 9}, {9, 9}, {9, 1}};

// Two conventions are at work. The plain forms move each edge to its left for a positive distance,
// so the outcome depends on the ring's direction: left of (0, 0)-(10, 0) is y = 1, inside the
// counter-clockwise square, while left of (0, 0)-(0, 10) is x = -1, outside the clockwise one. The
// _Spec forms take a positive distance as outwards for either direction.
TEST_F(PolylineOffset, EntryPointsTurnTheSignAsTheirConventionSays) {
    enum Entry { kMovePoly, kMovePolySpec, kSimple, kSimpleSpec };
    struct Case {
        const char* what;
        Entry entry;
        std::vector<PolyVertex> ring;
        double distance;
        std::vector<PolyVertex> expected;
    };
    const Case cases[] = {
        {"MovePoly moves left: a counter-clockwise ring shrinks", kMovePoly, kCounterClockwise, 1,
         kShrunk},
        {"MovePoly moves left: a clockwise ring grows", kMovePoly, kClockwise, 1, kGrownClockwise},
        {"MovePoly_Spec moves a counter-clockwise ring out", kMovePolySpec, kCounterClockwise, 1,
         kGrown},
        {"MovePoly_Spec moves a clockwise ring out", kMovePolySpec, kClockwise, 1, kGrownClockwise},
        {"MovePoly_Spec moves a ring in by a negative distance", kMovePolySpec, kCounterClockwise,
         -1, kShrunk},
        {"MoveSimplePoly moves left", kSimple, kClockwise, -1, kShrunkClockwise},
        {"MoveSimplePoly_Spec moves a counter-clockwise ring out", kSimpleSpec, kCounterClockwise,
         1, kGrown},
        {"MoveSimplePoly_Spec moves a clockwise ring out", kSimpleSpec, kClockwise, 1,
         kGrownClockwise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto ring = MakePolyline(c.ring, true);
        // One distance for each of the four edges. Only the MovePoly forms use the array; the
        // simple forms take the single value and apply it to the whole ring.
        const AcGeDoubleArray distances =
            Distances({c.distance, c.distance, c.distance, c.distance});
        AcDbPolyline output;
        int result = 0;
        switch (c.entry) {
            case kMovePoly:
                result = geo->MovePoly(*ring, distances, output);
                break;
            case kMovePolySpec:
                result = geo->MovePoly_Spec(*ring, distances, output);
                break;
            case kSimple:
                result = geo->MoveSimplePoly(*ring, c.distance, output);
                break;
            case kSimpleSpec:
                result = geo->MoveSimplePoly_Spec(*ring, c.distance, output);
                break;
        }
        // Stops the test here, since the checks below mean nothing for an output that was not
        // produced.
        ASSERT_EQ(result, 1);
        EXPECT_TRUE(output.isClosed());
        EXPECT_TRUE(vqtest::SameOutline(vqtest::VerticesOf(output), c.expected, true, true, 1.0));
    }
}

// An open polyline has no outside, so here both simple forms agree that positive is left: the
// first edge moves to y = 1, the second to x = 9, and they join at (9, 1). The ends move square to
// their edges, to (0, 1) and (9, 10).
TEST_F(PolylineOffset, SimpleOffsetsOfOpenPolylinesKeepTheSign) {
    const auto open = MakePolyline({{0, 0}, {10, 0}, {10, 10}}, false);
    const std::vector<PolyVertex> left = {{0, 1}, {9, 1}, {9, 10}};
    AcDbPolyline simple;
    AcDbPolyline spec;
    ASSERT_EQ(geo->MoveSimplePoly(*open, 1, simple), 1);
    ASSERT_EQ(geo->MoveSimplePoly_Spec(*open, 1, spec), 1);
    EXPECT_FALSE(simple.isClosed());
    EXPECT_TRUE(vqtest::SameOutline(vqtest::VerticesOf(simple), left, false, true, 1.0));
    EXPECT_TRUE(vqtest::SameOutline(vqtest::VerticesOf(spec), left, false, true, 1.0));
}

TEST_F(PolylineOffset, EntryPointsRefuseWhatTheyCannotOffset) {
    const auto open = MakePolyline({{0, 0}, {10, 0}, {10, 10}}, false);
    // All three vertices lie on one line, so the enclosed area is zero and gives no direction from
    // which to tell outwards.
    const auto flat = MakePolyline({{0, 0}, {10, 0}, {5, 0}}, true);
    auto tilted = MakePolyline(kCounterClockwise, true);
    // The ring itself could be offset; only its normal, turned from Z to X, makes the call fail.
    ASSERT_EQ(tilted->setNormal(AcGeVector3d::kXAxis), Acad::eOk);
    const auto single = MakePolyline({{3, 3}}, true);
    const AcGeDoubleArray three = Distances({1, 1, 1});
    const AcGeDoubleArray four = Distances({1, 1, 1, 1});
    struct Case {
        const char* what;
        // Holds the whole call, so that entry points with different parameters fit into one table.
        // The lambdas capture the polylines by reference and must not outlive this test.
        std::function<int(AcDbPolyline&)> offset;
    };
    const Case cases[] = {
        {"MovePoly_Spec of an open polyline",
         [&](AcDbPolyline& out) { return geo->MovePoly_Spec(*open, three, out); }},
        {"MovePoly_Spec of a ring without area",
         [&](AcDbPolyline& out) { return geo->MovePoly_Spec(*flat, three, out); }},
        {"MovePoly_Spec of a ring whose normal is not Z",
         [&](AcDbPolyline& out) { return geo->MovePoly_Spec(*tilted, four, out); }},
        {"MoveSimplePoly of one vertex",
         [&](AcDbPolyline& out) { return geo->MoveSimplePoly(*single, 1, out); }},
        {"MoveSimplePoly_Spec of one vertex",
         [&](AcDbPolyline& out) { return geo->MoveSimplePoly_Spec(*single, 1, out); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a fresh marked output, so a change made by one call cannot be blamed on
        // another.
        const auto output = Untouched();
        EXPECT_EQ(c.offset(*output), 0);
        EXPECT_TRUE(IsUntouched(*output));
    }
}

// The steps are called directly here, so repeated vertices reach them as they stand. A zero-length
// edge has no direction to move along. The number of distances must equal the number of edges: as
// many as vertices for a ring, one fewer for an open polyline, which is why three distances for
// three open vertices are refused.
TEST_F(PolylineOffset, ProceduresRefuseEdgesTheyCannotJoin) {
    struct Case {
        const char* what;
        bool closed;
        std::vector<PolyVertex> vertices;
        AcGeDoubleArray distances;
    };
    const Case cases[] = {
        {"a ring with two equal consecutive vertices",
         true,
         {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}},
         Distances({1, 1, 1, 1, 1})},
        {"a ring given too few distances", true, kCounterClockwise, Distances({1, 1, 1})},
        {"an open polyline given to the closed procedure", false, kCounterClockwise,
         Distances({1, 1, 1, 1})},
        {"an open polyline with two equal consecutive vertices",
         false,
         {{0, 0}, {10, 0}, {10, 0}, {10, 10}},
         Distances({1, 1, 1})},
        {"an open polyline with an edge of 5e-6",
         false,
         {{0, 0}, {10, 0}, {10, 5e-6}},
         Distances({1, 1})},
        {"an open polyline given as many distances as vertices",
         false,
         {{0, 0}, {10, 0}, {10, 10}},
         Distances({1, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto polyline = MakePolyline(c.vertices, c.closed);
        const auto output = Untouched();
        const int result = c.closed ? procedures.MovePoly_Close(*polyline, c.distances, *output)
                                    : procedures.MovePoly_NotClose(*polyline, c.distances, *output);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(IsUntouched(*output));
    }
    // An edge twice as long as the shortest one the open procedure takes is offset.
    const auto shortEdge = MakePolyline({{0, 0}, {10, 0}, {10, 2e-5}}, false);
    AcDbPolyline output;
    EXPECT_EQ(procedures.MovePoly_NotClose(*shortEdge, Distances({1, 1}), output), 1);
}

// Vertices 0 and 2 coincide, and the lower index wins. The look-up has a tolerance: a point 5e-7
// away still finds vertex 3, one 5e-6 away finds nothing and gives -1.
TEST_F(PolylineOffset, FindPtOnPolyGivesTheFirstEqualVertex) {
    const auto polyline = MakePolyline({{0, 0}, {10, 0}, {0, 0}, {5, 5}}, true);
    EXPECT_EQ(procedures.FindPtOnPoly(*polyline, AcGePoint2d(0, 0)), 0);
    EXPECT_EQ(procedures.FindPtOnPoly(*polyline, AcGePoint2d(5, 5 + 5e-7)), 3);
    EXPECT_EQ(procedures.FindPtOnPoly(*polyline, AcGePoint2d(5, 5 + 5e-6)), -1);
}

// The distances of the edges that remain after the clean-up, found by looking up every
// remaining vertex in the input (FindPtOnPoly) and removing the distances of the vertices in
// between. False where the look-up fails or an index falls outside the distances.
bool DistancesByLookUp(vqtest::OffsetProcedures& geo, const AcDbPolyline& input,
                       const AcDbPolyline& cleaned, AcGeDoubleArray& distances) {
    // A distance belongs to the edge that starts at the vertex of the same index. Dropping a
    // vertex therefore drops the distance of the edge starting there, and a merged run keeps the
    // distance of its first edge. The input must have no repeated vertices, because the look-up
    // would return the first of them.
    const int n = static_cast<int>(input.numVerts());
    const int m = static_cast<int>(cleaned.numVerts());
    auto at = [&](int k) {
        AcGePoint2d p;
        cleaned.getPointAt(static_cast<unsigned int>(k), p);
        return geo.FindPtOnPoly(input, p);
    };
    std::vector<int> dropped;
    // Collects the input indices strictly between two neighbours that remain: if vertices 2 and 5
    // follow each other in the cleaned polyline, 3 and 4 were dropped.
    for (int k = 0; k + 1 < m; ++k) {
        const int a = at(k);
        const int c = at(k + 1);
        if (a < 0 || c < 0) return false;
        for (int j = a + 1; j < c; ++j) dropped.push_back(j);
    }
    // A ring also has an edge from its last vertex back to its first, and vertices may have been
    // dropped there, across the end of the numbering.
    if (cleaned.isClosed() && m > 0) {
        const int a = at(m - 1);
        const int c = at(0);
        if (a < 0 || c < 0) return false;
        // Counts on past the end and wraps round. With n = 6, a = 4 and c = 1, j takes 5 and 6,
        // which drops vertices 5 and 0.
        for (int j = a + 1; j < n + c; ++j) dropped.push_back(j % n);
    }
    // The wrapped indices come last and out of order, and the removal below needs them sorted.
    std::sort(dropped.begin(), dropped.end());
    // Removes from the highest index down, so that the indices still to be removed stay valid.
    // Going upwards, each removal would shift the later distances by one.
    for (auto index = dropped.rbegin(); index != dropped.rend(); ++index) {
        // On this return some distances may already be gone, so the caller should pass a copy it
        // can throw away.
        if (*index >= distances.length()) return false;
        distances.removeAt(*index);
    }
    return true;
}

// Random outlines without repeated vertices: straight runs that the clean-up merges, arcs,
// sharp turns and edges that run straight back.
std::unique_ptr<AcDbPolyline> RandomOutline(std::mt19937& random, bool closed) {
    std::uniform_int_distribution<int> count(3, 12);
    // Counted in steps of 45 degrees, from -180 to 135. A 0 goes straight on and gives the
    // clean-up something to merge; a -4 turns right back.
    std::uniform_int_distribution<int> turn(-4, 3);
    std::uniform_real_distribution<double> length(1.0, 10.0);
    std::bernoulli_distribution arc(0.3);
    std::uniform_real_distribution<double> bulge(-0.8, 0.8);
    std::vector<PolyVertex> vertices;
    AcGeVector2d direction(1, 0);
    AcGePoint2d point(0, 0);
    const int n = count(random);
    // Walks until n vertices are kept. A point that meets an earlier vertex is skipped but the
    // walk goes on from it, so the loop can take more than n steps. The gap of 1e-3 is far wider
    // than the look-up's tolerance, which keeps every vertex findable by its own index.
    while (static_cast<int>(vertices.size()) < n) {
        const bool repeats = std::any_of(
            vertices.begin(), vertices.end(),
            [&](const PolyVertex& v) { return point.distanceTo(AcGePoint2d(v.x, v.y)) < 1e-3; });
        // The bulge belongs to the edge that leaves this vertex; 0 makes it straight.
        if (!repeats) vertices.push_back({point.x, point.y, arc(random) ? bulge(random) : 0.0});
        direction.rotateBy(turn(random) * 3.14159265358979323846 / 4.0);
        point += direction * length(random);
    }
    return MakePolyline(vertices, closed);
}

TEST_F(PolylineOffset, CleanUpDistancesAgreeWithTheVertexLookUp) {
    // The fixed seed repeats the same outlines on each run with the same standard library, so a
    // reported round can be reproduced. Another library may draw other values from the
    // distributions.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> distance(-2.0, 2.0);
    int offsets = 0;
    for (int round = 0; round < 400; ++round) {
        const bool closed = round % 2 == 0;
        const auto input = RandomOutline(random, closed);
        // An open polyline has no edge from its last vertex to its first, so it needs one distance
        // fewer.
        const int edges = static_cast<int>(input->numVerts()) - (closed ? 0 : 1);
        AcGeDoubleArray distances;
        for (int i = 0; i < edges; ++i) distances.append(distance(random));

        AcDbPolyline fast;
        const int fastResult = geo->MovePoly(*input, distances, fast);

        // The slow way to the same result: clean up a copy, match the distances by looking up
        // vertices, then call the procedure directly. The input has to stay unchanged, because the
        // look-up compares the cleaned copy with it.
        AcDbPolyline cleaned;
        VqPoly::AssignPoly(*input, cleaned);
        VqPoly::RemoveVertexNotNeed(cleaned, 1);
        // The look-up removes entries in place, so it works on its own copy.
        AcGeDoubleArray kept = distances;
        ASSERT_TRUE(DistancesByLookUp(procedures, *input, cleaned, kept)) << "round " << round;
        AcDbPolyline looked;
        const int lookedResult = closed ? procedures.MovePoly_Close(cleaned, kept, looked)
                                        : procedures.MovePoly_NotClose(cleaned, kept, looked);

        ASSERT_EQ(fastResult, lookedResult) << "round " << round;
        // Adds 1 for each outline that was offset and 0 for each that was refused.
        offsets += fastResult;
        EXPECT_TRUE(vqtest::SameOutline(vqtest::VerticesOf(fast), vqtest::VerticesOf(looked),
                                        closed, true, 1.0))
            << "round " << round;
    }
    // Most random outlines can be offset; the comparison is not between two failures.
    EXPECT_GT(offsets, 100);
}

}  // namespace
