// The outward engine's entry points, its corner search, the matching of a ring's result
// against its input (acceptance of reversed edges and the cutting of loops) and the checks of
// MovePolyOut_Spec.

#include <cmath>

#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/AreaOpr.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/geometry_offset/OffsetCases.h"
#include "tests/geometry_offset/OffsetInputs.h"
#include "tests/geometry_offset/OffsetProcedures.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Distances;
using vqtest::MakePolyline;
using vqtest::PolyVertex;
using vqtest::Untouched;
using Outline = std::vector<PolyVertex>;

// Public entry points are called on the shared instance; the protected steps are reached through a
// separate object of the class that opens them.
class OutwardOffset : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    vqtest::OffsetProcedures procedures;
};

// Gives each edge the same distance. The count must be that of the edges: a closed ring has as
// many as vertices, an open polyline one fewer.
AcGeDoubleArray Same(int edges, double d) {
    AcGeDoubleArray distances;
    for (int i = 0; i < edges; ++i) distances.append(d);
    return distances;
}

::testing::AssertionResult Is(const AcDbPolyline& output, const Outline& expected,
                              bool closed = true) {
    // The flag is compared here because SameOutline is told whether the outline is closed and sees
    // only the vertices, not the polyline.
    if (output.isClosed() != closed) return ::testing::AssertionFailure() << "another closed flag";
    return vqtest::SameOutline(vqtest::VerticesOf(output), expected, closed, true, 1.0);
}

// This ring and the next hold the same square from the same start vertex and differ only in
// direction, which shows whether a sign depends on orientation.
const Outline kCounterClockwise = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Outline kClockwise = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
const Outline kOpenCorner = {{0, 0}, {10, 0}, {10, 10}};

// A rectangle with a slot 2 wide and 5 deep cut into its top: moved out by 2 the slot closes.
const Outline kSlot = {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 5}, {4, 5}, {4, 10}, {0, 10}};
// A ring whose bottom steps up by 1 at x = 10; moving the upper step down by 3 reverses the
// step edge, and the outline just steps down instead.
const Outline kStep = {{0, 0}, {10, 0}, {10, 1}, {20, 1}, {20, 10}, {0, 10}};
// Entry 2 belongs to the edge from (10, 1) to (20, 1), which drops from y = 1 to y = -2. The step
// edge before it then runs from (10, 0) down to (10, -2) instead of up.
const AcGeDoubleArray kStepDown = Distances({0, 0, 3, 0, 0, 0});
const Outline kSteppedDown = {{0, 0}, {10, 0}, {10, -2}, {20, -2}, {20, 10}, {0, 10}};
// A rectangle with one corner cut off: moved in by 2 the cut edge reverses into a loop.
const Outline kChamfered = {{0, 0}, {10, 0}, {10, 9}, {9, 10}, {0, 10}};

// Uses a distance of 1 throughout, so the expected points show the direction directly.
// MoveSimplePolyOut grows a ring whichever way it runs, while the _Spec variant moves to the left
// of travel: inwards on the counter-clockwise ring, outwards on the clockwise one. Open polylines
// go left in both.
TEST_F(OutwardOffset, EntryPointsTurnTheSignAsTheirConventionSays) {
    struct Case {
        const char* what;
        // Chooses MoveSimplePolyOut_Spec instead of MoveSimplePolyOut.
        bool spec;
        Outline polyline;
        bool closed;
        Outline expected;
    };
    const Case cases[] = {
        {"MoveSimplePolyOut moves a counter-clockwise ring out",
         false,
         kCounterClockwise,
         true,
         {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}},
        {"MoveSimplePolyOut moves a clockwise ring out",
         false,
         kClockwise,
         true,
         {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}}},
        {"MoveSimplePolyOut moves an open polyline left",
         false,
         kOpenCorner,
         false,
         {{0, 1}, {9, 1}, {9, 10}}},
        {"MoveSimplePolyOut_Spec moves a counter-clockwise ring in",
         true,
         kCounterClockwise,
         true,
         {{1, 1}, {9, 1}, {9, 9}, {1, 9}}},
        {"MoveSimplePolyOut_Spec moves a clockwise ring out",
         true,
         kClockwise,
         true,
         {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}}},
        {"MoveSimplePolyOut_Spec moves an open polyline left",
         true,
         kOpenCorner,
         false,
         {{0, 1}, {9, 1}, {9, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto polyline = MakePolyline(c.polyline, c.closed);
        AcDbPolyline output;
        const int result = c.spec ? geo->MoveSimplePolyOut_Spec(*polyline, 1, output)
                                  : geo->MoveSimplePolyOut(*polyline, 1, output);
        // Stops the test at the first failed call, since the outline would then mean nothing.
        ASSERT_EQ(result, 1);
        EXPECT_TRUE(Is(output, c.expected, c.closed));
    }
    // One vertex makes no edge to move, even in a ring. Both calls must return 0 and leave the
    // sentinel as it was.
    const auto single = MakePolyline({{3, 3}}, true);
    const auto output = Untouched();
    EXPECT_EQ(geo->MoveSimplePolyOut(*single, 1, *output), 0);
    EXPECT_EQ(geo->MoveSimplePolyOut_Spec(*single, 1, *output), 0);
    EXPECT_TRUE(Is(*output, vqtest::VerticesOf(*Untouched()), false));
}

// An edge from its start, end and bulge.
CGeBorder Edge(double x0, double y0, double x1, double y1, double bulge = 0.0) {
    return CGeBorder(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
}

// Lines are extended past their ends: the first row meets at (5, 0), beyond the previous edge's
// end at (0, 0). Arcs count as whole circles: the quarter arc lies on the circle of radius 5 about
// the origin, which y = 3 crosses at (4, 3) and (-4, 3), although the second point is off the arc.
TEST_F(OutwardOffset, GetIntersectionFindsTheCornerOfTwoMovedEdges) {
    // A bulge is the tangent of a quarter of the arc's angle, so this is the bulge of a 90 degree
    // arc.
    const double quarter = std::tan(M_PI / 8);
    struct Case {
        const char* what;
        CGeBorder edge;
        CGeBorder previous;
        // Decides between two crossings. From (-3, 0) the point (-4, 3) is about 3.2 away and (4,
        // 3) about 7.6, so the first wins. From (0, 10) both are equally far, and the middle of
        // the arc decides: near (3.5, 3.5) it favours (4, 3), while the half circle's middle (0,
        // 5) favours neither and no corner is found.
        AcGePoint2d reference;
        int found;
        AcGePoint2d corner;
    };
    const Case cases[] = {
        {"lines crossing", Edge(5, -5, 5, 5), Edge(-5, 0, 0, 0), {0, 0}, 1, {5, 0}},
        {"parallel lines", Edge(0, 1, 10, 1), Edge(0, 0, 10, 0), {0, 0}, 0, {}},
        {"edges that start at one point", Edge(0, 0, 10, 0), Edge(0, 0, 0, 10), {0, 0}, 0, {}},
        {"edges that end at one point", Edge(0, 0, 10, 0), Edge(10, 10, 10, 0), {0, 0}, 0, {}},
        {"the edge ends where the other starts",
         Edge(0, 0, 5, 5),
         Edge(5, 5, 10, 0),
         {0, 0},
         1,
         {5, 5}},
        {"two edges closing a ring between them meet where the edge starts",
         Edge(0, 0, 10, 0),
         Edge(10, 0, 0, 0, 1),
         {3, 3},
         1,
         {0, 0}},
        {"of two crossings the one nearer the reference",
         Edge(-10, 3, 10, 3),
         Edge(5, 0, 0, 5, quarter),
         {-3, 0},
         1,
         {-4, 3}},
        {"a tie is settled by the middle of the edge when it is an arc",
         Edge(5, 0, 0, 5, quarter),
         Edge(-10, 3, 10, 3),
         {0, 10},
         1,
         {4, 3}},
        {"a tie is settled by the middle of the previous arc",
         Edge(10, 3, -10, 3),
         Edge(5, 0, 0, 5, quarter),
         {0, 10},
         1,
         {4, 3}},
        {"a tie that the middle leaves standing",
         Edge(10, 3, -10, 3),
         Edge(5, 0, -5, 0, 1),
         {0, 10},
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Preset to a point that no row expects, so a call that reports a corner without writing
        // it fails the comparison.
        AcGePoint2d corner(99, 99);
        EXPECT_EQ(procedures.GetIntersection(c.edge, c.previous, corner, c.reference), c.found);
        if (c.found) {
            EXPECT_TRUE(vqtest::Near(corner, c.corner, 1e-9));
        }
    }
}

// Both generators need at least one edge and a distance for each. The same output goes through all
// four refused calls, so the last check shows that none of them wrote to it.
TEST_F(OutwardOffset, GeneratorsRefuseEdgeListsTheyCannotMove) {
    CArray<CGeBorder> edges;
    const AcGeDoubleArray three = Distances({1, 1, 1});
    const auto output = Untouched();
    AcGeIntArray map;
    EXPECT_EQ(procedures.GeneratePoly_Close(edges, three, *output, map, 1), 0) << "no edges";
    EXPECT_EQ(procedures.GeneratePoly_NotClose(edges, three, *output, 1), 0) << "no edges";
    // Fills the list with the square's four edges, one more than there are distances.
    AreaOpr::GetBorderFrom(*MakePolyline(kCounterClockwise, true), edges);
    EXPECT_EQ(procedures.GeneratePoly_Close(edges, three, *output, map, 1), 0) << "3 of 4";
    EXPECT_EQ(procedures.GeneratePoly_NotClose(edges, three, *output, 1), 0) << "3 of 4";
    EXPECT_TRUE(Is(*output, vqtest::VerticesOf(*Untouched()), false));
}

// The ring's offset as the closed engine makes it, in mode 1, with its index map.
struct Generated {
    std::unique_ptr<AcDbPolyline> input;
    std::unique_ptr<AcDbPolyline> output = std::make_unique<AcDbPolyline>();
    // Names input edges by index; the matching needs it together with both rings.
    AcGeIntArray map;
};

Generated Generate(CVQGeoOpr* geo, const Outline& ring, const AcGeDoubleArray& distances) {
    Generated g;
    g.input = MakePolyline(ring, true);
    // An EXPECT because a function that returns a value cannot use ASSERT; after a failure the
    // caller still receives the object.
    EXPECT_EQ(geo->MovePolyOut_Close(*g.input, distances, *g.output, g.map, 1), 1);
    return g;
}

// Each row first makes the offset with the ring engine and then matches it, so the expected
// outline shows what the matching alone changed. In the slot row the sides at x = 6 and x = 4 move
// by 2 and swap places, which turns the floor round into a loop; with the loop cut away the top
// runs straight across at y = 12. The narrow rectangle is 2 high and loses 1.5 from both sides, so
// its short edges come out at 2 - 3 = -1, reversed, with no outline left to keep.
TEST_F(OutwardOffset, MatchingAcceptsCutsOrRefusesReversedEdges) {
    struct Case {
        const char* what;
        Outline ring;
        AcGeDoubleArray distances;
        // Goes to the matching only; the offset itself is always generated in mode 1.
        int mode;
        int matched;
        Outline expected;  // the output after matching; empty: as the engine wrote it
    };
    const Case cases[] = {
        {"an offset without reversed edges is left alone", kCounterClockwise, Same(4, 1), 1, 1, {}},
        {"a reversed step edge where the outline steps on is accepted", kStep, kStepDown, 1, 1,
         kSteppedDown},
        {"in mode 0 a reversed edge fails the match", kStep, kStepDown, 0, 0, {}},
        {"a slot that closes is cut away and the top joined across it",
         kSlot,
         Same(8, 2),
         1,
         1,
         {{-2, -2}, {12, -2}, {12, 12}, {-2, 12}}},
        {"a cut corner that the move turned round is already dropped",
         kChamfered,
         Same(5, -2),
         1,
         1,
         {{2, 2}, {8, 2}, {8, 8}, {2, 8}}},
        {"short edges reversed by moving a narrow rectangle in are refused",
         {{0, 0}, {10, 0}, {10, 2}, {0, 2}},
         Same(4, -1.5),
         1,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Generated g = Generate(geo, c.ring, c.distances);
        // Taken before the matching, which edits the output in place, so that rows without an
        // expected outline can show it was left alone.
        const Outline generated = vqtest::VerticesOf(*g.output);
        EXPECT_EQ(procedures.MatchPoly_Close(*g.input, *g.output, g.map, c.mode), c.matched);
        EXPECT_TRUE(Is(*g.output, c.expected.empty() ? generated : c.expected));
    }
}

// A map is refused when it is too short for the ring or names an edge the input does not have. The
// output must come through each refusal unchanged.
TEST_F(OutwardOffset, MatchingRefusesAMapThatDoesNotFitTheRings) {
    Generated g = Generate(geo, kCounterClockwise, Same(4, 1));
    const Outline generated = vqtest::VerticesOf(*g.output);
    AcGeIntArray shorter = g.map;
    shorter.removeLast();
    AcGeIntArray outside = g.map;
    // The square's edges are numbered 0 to 3, so 4 is the first index out of range.
    outside[2] = 4;
    // With only three edges, the map made for the square points past the end of this input.
    const auto triangle = MakePolyline({{0, 0}, {10, 0}, {0, 10}}, true);
    EXPECT_EQ(procedures.MatchPoly_Close(*g.input, *g.output, shorter, 1), 0) << "a short map";
    EXPECT_EQ(procedures.MatchPoly_Close(*g.input, *g.output, outside, 0), 0) << "edge 4 of 4";
    EXPECT_EQ(procedures.MatchPoly_Close(*triangle, *g.output, g.map, 0), 0) << "fewer inputs";
    EXPECT_TRUE(Is(*g.output, generated));
}

TEST_F(OutwardOffset, MovePolyOutSpecRunsTheChecksItsFlagsAsk) {
    // Where the chamfer of the cut rectangle moved in by 2 meets the moved sides.
    const double cut = 11 - 2 * std::sqrt(2.0);
    // The edges on either side of (5, 0) lie on one line, so after the move they are parallel and
    // have no crossing to use as a corner. Merging them first removes that vertex.
    const Outline collinear = {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Its first and third edges cross at (5, 5). The rows move it by 0, so when it is let through
    // the result is the input itself.
    const Outline bowTie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    struct Case {
        const char* what;
        Outline polyline;
        bool closed;
        AcGeDoubleArray distances;
        // As the rows show, 1 lets the self-crossing input through, 2 a self-crossing output, 4
        // leaves out the matching and 8 selects mode 1. They combine as bits: 4 | 2 keeps the
        // chamfer that was turned round, with its corners at about 8.17 between sides moved to 8.
        int flags;
        Outline expected;  // empty: the offset fails
    };
    const Case cases[] = {
        {"missing distances count as 0",
         kCounterClockwise,
         true,
         Distances({1, 1, 1}),
         0,
         {{0, -1}, {11, -1}, {11, 11}, {0, 11}}},
        {"more distances than edges", kCounterClockwise, true, Same(5, 1), 0, {}},
        {"one vertex", {{3, 3}}, true, Distances({}), 0, {}},
        {"an open polyline moves left",
         kOpenCorner,
         false,
         Same(2, 1),
         0,
         {{0, 1}, {9, 1}, {9, 10}}},
        {"a self-crossing input", bowTie, true, Same(4, 0), 0, {}},
        {"a self-crossing input without checks", bowTie, true, Same(4, 0), 1, bowTie},
        {"a reversed edge fails the match", kStep, true, kStepDown, 0, {}},
        {"a reversed edge without matching", kStep, true, kStepDown, 4, kSteppedDown},
        {"a reversed edge accepted in mode 1", kStep, true, kStepDown, 8, kSteppedDown},
        {"a self-crossing output", kChamfered, true, Same(5, -2), 4, {}},
        {"a self-crossing output unchecked",
         kChamfered,
         true,
         Same(5, -2),
         4 | 2,
         {{2, 2}, {8, 2}, {8, cut}, {cut, 8}, {2, 8}}},
        {"collinear neighbours have no corner", collinear, true, Same(5, 1), 0, {}},
        {"collinear neighbours are merged first in mode 1",
         collinear,
         true,
         Same(5, 1),
         8,
         {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto polyline = MakePolyline(c.polyline, c.closed);
        const auto output = Untouched();
        const int result = geo->MovePolyOut_Spec(*polyline, c.distances, *output, c.flags);
        EXPECT_EQ(result, c.expected.empty() ? 0 : 1);
        // Only successes have their outline compared, since a failure may already have written to
        // the output, as the next test shows.
        if (!c.expected.empty()) {
            EXPECT_TRUE(Is(*output, c.expected, c.closed));
        }
    }
}

// The matching works on an output that is already written, so a return of 0 here does not mean the
// output is unchanged. Callers must go by the return value and not by the polyline. With flags 0
// the reversed step edge is refused, yet the stepped-down outline is there.
TEST_F(OutwardOffset, AFailedMatchLeavesTheUnmatchedOffsetInTheOutput) {
    const auto step = MakePolyline(kStep, true);
    AcDbPolyline output;
    ASSERT_EQ(geo->MovePolyOut_Spec(*step, kStepDown, output, 0), 0);
    EXPECT_TRUE(Is(output, kSteppedDown));
}

}  // namespace
