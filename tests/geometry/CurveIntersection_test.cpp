// Crossings of plane segments and arcs with and without extension, through the loaded
// module's CVQGeoOpr.

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "support/cadbase/GeBorder.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;

class CurveIntersectionTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }
};

// Radians in one degree, so that the arcs below can be written in degrees.
const double kDeg = std::acos(-1.0) / 180.0;

// A list that already holds a point, to show what is appended and what is cleared.
AcGePoint2dArray Prefilled() {
    // The marker lies far from the expected crossings, so it cannot be taken for one of them.
    // IntersectExtend must keep it in front of what it adds, and IntersectAll must drop it.
    AcGePoint2dArray points;
    points.append(AcGePoint2d(-99, -99));
    return points;
}

// The points after the prefilled one.
std::vector<AcGePoint2d> Appended(const AcGePoint2dArray& points) {
    // EXPECT is used because GoogleTest's ASSERT macros return without a value and do not compile
    // in a function that returns a vector.
    EXPECT_GE(points.length(), 1);
    EXPECT_TRUE(Near(points[0], AcGePoint2d(-99, -99)));
    std::vector<AcGePoint2d> found;
    // Starting at 1 skips the marker, so callers compare only what the call appended.
    for (int i = 1; i < points.length(); ++i) found.push_back(points[i]);
    return found;
}

void ExpectPoints(const std::vector<AcGePoint2d>& found, const std::vector<AcGePoint2d>& expected,
                  const char* what) {
    // The sizes must agree before the loop indexes both lists. The points are then compared
    // position by position, so order counts here, unlike in ExpectSamePoints.
    ASSERT_EQ(found.size(), expected.size()) << what;
    for (size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(Near(found[i], expected[i])) << what;
}

TEST_F(CurveIntersectionTest, GetLineExtendMakesRaysLinesOrACopy) {
    const AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
    struct Case {
        int type;
        AcGe::EntityId kind;
        AcGePoint2d reaches;  // a point the result holds
        AcGePoint2d misses;   // one it does not
    };
    // Code 1 starts at the segment's end and runs back through its start, so it holds (−50, 0) but
    // not (11, 0). Code 2 is the mirror image and holds (50, 0) but not (−1, 0). Code 3 has no
    // ends, so its miss has to lie off the axis. Codes 0 and 7 both give the bare segment, which
    // shows that an unknown code extends nothing.
    const Case cases[] = {
        {1, AcGe::kRay2d, {-50, 0}, {11, 0}},   {2, AcGe::kRay2d, {50, 0}, {-1, 0}},
        {3, AcGe::kLine2d, {-50, 0}, {5, 1}},   {0, AcGe::kLineSeg2d, {5, 0}, {11, 0}},
        {7, AcGe::kLineSeg2d, {5, 0}, {-1, 0}},
    };
    for (const Case& c : cases) {
        // The caller owns the returned object, whichever kind it is.
        const std::unique_ptr<AcGeLinearEnt2d> line(geo()->GetLineExtend(&seg, c.type));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->type(), c.kind) << c.type;
        EXPECT_TRUE(line->isOn(c.reaches)) << c.type;
        EXPECT_FALSE(line->isOn(c.misses)) << c.type;
    }
    // A null segment gives null back, even with a code that would otherwise make a line.
    EXPECT_EQ(geo()->GetLineExtend(nullptr, 3), nullptr);
}

TEST_F(CurveIntersectionTest, GetFirstIntersectPointsTakesTheFirstOnlyWhenStrictlyNearer) {
    const AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
    const AcGePoint2d nearStart(1, 0);
    const AcGePoint2d nearEnd(9, 0);
    // Code 1 measures from the curve's start and code 0 from its end. In both of these calls the
    // nearer point is passed second.
    EXPECT_TRUE(Near(geo()->GetFirstIntersectPoints(&seg, 1, nearEnd, nearStart), nearStart));
    EXPECT_TRUE(Near(geo()->GetFirstIntersectPoints(&seg, 0, nearStart, nearEnd), nearEnd));
    // Equally near to the end: the second wins.
    EXPECT_TRUE(
        Near(geo()->GetFirstIntersectPoints(&seg, 0, AcGePoint2d(10, 3), AcGePoint2d(10, -3)),
             AcGePoint2d(10, -3)));
    // This arc starts at (5, 0) and ends at (0, 5).
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), 5, 0, 90 * kDeg);
    // From the start (5, 0), the point (6, 0) is 1 away and (0, 6) is about 7.81 away, so the
    // second is taken.
    EXPECT_TRUE(Near(geo()->GetFirstIntersectPoints(&arc, 1, AcGePoint2d(0, 6), AcGePoint2d(6, 0)),
                     AcGePoint2d(6, 0)));
    // From the end (0, 5), the point (0, 6) is 1 away. This is the one call in the test where the
    // first point wins.
    EXPECT_TRUE(Near(geo()->GetFirstIntersectPoints(&arc, 0, AcGePoint2d(0, 6), AcGePoint2d(6, 0)),
                     AcGePoint2d(0, 6)));
}

TEST_F(CurveIntersectionTest, IntersectExtendOfSegments) {
    const AcGeLineSeg2d base(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
    const AcGeLineSeg2d crossing(AcGePoint2d(5, -5), AcGePoint2d(5, 5));
    const AcGeLineSeg2d beyondEnd(AcGePoint2d(12, -5), AcGePoint2d(12, 5));
    // This segment stops 1 above the base, so it reaches the base only when it is extended back
    // past its own start.
    const AcGeLineSeg2d above(AcGePoint2d(5, 1), AcGePoint2d(5, 5));
    const AcGeLineSeg2d parallel(AcGePoint2d(0, 1), AcGePoint2d(10, 1));
    struct Case {
        const AcGeLineSeg2d* other;
        int ext1, ext2;
        std::vector<AcGePoint2d> expected;
        const char* what;
    };
    // Bit by bit, code 1 extends past the start and 2 past the end, 3 does both and 0 neither. The
    // segment at x = 12 already spans y = 0, so only the base has to grow, and extending the other
    // one alone finds nothing. A crossing of the segments as they stand is reported once whatever
    // the codes are.
    const Case cases[] = {
        {&crossing, 0, 0, {{5, 0}}, "crossing, no extension"},
        {&crossing, 1, 2, {{5, 0}}, "crossing, any codes"},
        {&crossing, 3, 3, {{5, 0}}, "crossing, both lines"},
        {&beyondEnd, 0, 0, {}, "apart, no extension"},
        {&beyondEnd, 2, 0, {{12, 0}}, "past the end"},
        {&beyondEnd, 1, 0, {}, "past the start leads away"},
        {&beyondEnd, 3, 0, {{12, 0}}, "both ways"},
        {&beyondEnd, 0, 3, {}, "only the other extended"},
        {&above, 0, 1, {{5, 0}}, "the other past its start"},
        {&above, 0, 2, {}, "the other past its end leads away"},
        {&parallel, 3, 3, {}, "parallel"},
    };
    for (const Case& c : cases) {
        // Each case begins with the marker alone, so points from an earlier case cannot be counted
        // again.
        AcGePoint2dArray points = Prefilled();
        geo()->IntersectExtend(&base, c.other, c.ext1, c.ext2, points);
        ExpectPoints(Appended(points), c.expected, c.what);
    }
}

TEST_F(CurveIntersectionTest, IntersectExtendOfArcs) {
    // Circles of radius 5 about (0, 0) and (2, 0) cross at (1, ±4.899).
    const double y = std::sqrt(24.0);
    const AcGePoint2d upper(1, y);
    const AcGePoint2d lower(1, -y);
    // From (0, −5) through (5, 0) to (0, 5). Seen from the origin the crossings lie at about ±78.5
    // degrees, so this arc holds both.
    const AcGeCircArc2d rightHalf(AcGePoint2d(0, 0), 5, -90 * kDeg, 90 * kDeg);
    // Seen from (2, 0) the crossings lie at about 101.5 and 258.5 degrees, just outside 120 to
    // 240. This arc therefore meets the other circle only when it is extended.
    const AcGeCircArc2d leftPiece(AcGePoint2d(2, 0), 5, 120 * kDeg, 240 * kDeg);
    // The range from 90 to 120 degrees takes in the upper crossing at 101.5 and leaves out the
    // lower one.
    const AcGeCircArc2d upperOfSecond(AcGePoint2d(2, 0), 5, 90 * kDeg, 120 * kDeg);
    // Centres only 0.5 apart, arcs that do not meet.
    const AcGeCircArc2d nearFirst(AcGePoint2d(0, 0), 5, 0, 90 * kDeg);
    // The full circles do cross, at about (0.25, ±4.99), so the empty result expected for codes 3
    // and 3 comes from the distance between the centres and not from a lack of crossings.
    const AcGeCircArc2d nearSecond(AcGePoint2d(0.5, 0), 5, 180 * kDeg, 270 * kDeg);
    struct Case {
        const AcGeCircArc2d* a;
        const AcGeCircArc2d* b;
        int ext1, ext2;
        std::vector<AcGePoint2d> expected;
        const char* what;
    };
    // An arc's code extends it to its whole circle, and its parity then picks one of two
    // crossings. The second arc starts near (−0.5, 4.33), which is nearer the upper point, and
    // ends near (−0.5, −4.33), which is nearer the lower one.
    const Case cases[] = {
        {&rightHalf, &upperOfSecond, 0, 0, {upper}, "crossing as they stand"},
        {&rightHalf, &leftPiece, 0, 0, {}, "apart, no extension"},
        {&rightHalf, &leftPiece, 1, 0, {}, "circle 1 misses arc 2"},
        // Circle 2 meets arc 1 twice: the nearer to arc 2's start (odd) or end (even).
        {&rightHalf, &leftPiece, 0, 1, {upper}, "circle 2, near its start"},
        {&rightHalf, &leftPiece, 0, 2, {lower}, "circle 2, near its end"},
        // Both circles: the nearer to arc 1's start (0, −5) or end (0, 5).
        {&rightHalf, &leftPiece, 3, 2, {lower}, "both circles, arc 1's start"},
        {&rightHalf, &leftPiece, 2, 1, {upper}, "both circles, arc 1's end"},
        {&leftPiece, &rightHalf, 1, 0, {upper}, "circle 1 meets arc 2 twice"},
        {&nearFirst, &nearSecond, 3, 3, {}, "centres closer than 1.0"},
    };
    for (const Case& c : cases) {
        AcGePoint2dArray points = Prefilled();
        geo()->IntersectExtend(c.a, c.b, c.ext1, c.ext2, points);
        ExpectPoints(Appended(points), c.expected, c.what);
    }
}

TEST_F(CurveIntersectionTest, IntersectExtendOfArcAndSegment) {
    // The circle of radius 5 about the origin meets the line y = −3 at (±4, −3).
    const AcGePoint2d right(4, -3);
    const AcGePoint2d left(-4, -3);
    // It runs along the bottom from about (−4.92, −0.87) to (4.92, −0.87). The points (−4, −3) and
    // (4, −3) lie at about 217 and 323 degrees, so both are on it without extension.
    const AcGeCircArc2d lowerArc(AcGePoint2d(0, 0), 5, 190 * kDeg, 350 * kDeg);
    const AcGeCircArc2d rightHalf(AcGePoint2d(0, 0), 5, -90 * kDeg, 90 * kDeg);
    // The segment begins at x = 6, outside the circle, so extending the arc alone cannot reach it.
    const AcGeLineSeg2d farRight(AcGePoint2d(6, -3), AcGePoint2d(10, -3));
    // The line meets the circle at (±5, 0), but the right half holds only (5, 0).
    const AcGeLineSeg2d across(AcGePoint2d(-10, 0), AcGePoint2d(10, 0));
    struct Case {
        const AcGeCircArc2d* arc;
        const AcGeLineSeg2d* seg;
        int extArc, extSeg;
        std::vector<AcGePoint2d> expected;
        const char* what;
    };
    // With segment code 1 the ray back through (6, −3) passes both crossings, and the one nearer
    // the segment's start is kept. With code 3 the arc decides instead: code 1 takes the crossing
    // nearer its start, while 2 and 0 take the one nearer its end.
    const Case cases[] = {
        {&rightHalf, &across, 0, 0, {{5, 0}}, "crossing as they stand"},
        {&lowerArc, &farRight, 0, 0, {}, "apart, no extension"},
        {&lowerArc, &farRight, 1, 0, {}, "the circle misses the segment"},
        {&lowerArc, &farRight, 0, 1, {right}, "back past the start: nearer the start"},
        {&lowerArc, &farRight, 0, 2, {}, "past the end leads away"},
        {&lowerArc, &farRight, 1, 3, {left}, "the line: nearer the arc's start"},
        {&lowerArc, &farRight, 2, 3, {right}, "the line: nearer the arc's end"},
        {&lowerArc, &farRight, 0, 3, {right}, "the line, arc code 0: its end"},
    };
    for (const Case& c : cases) {
        AcGePoint2dArray points = Prefilled();
        geo()->IntersectExtend(c.arc, c.seg, c.extArc, c.extSeg, points);
        ExpectPoints(Appended(points), c.expected, c.what);
    }
}

// The crossings in any order, each once.
void ExpectSamePoints(const AcGePoint2dArray& found, const std::vector<AcGePoint2d>& expected,
                      const char* what) {
    // The marker counts towards the length, so this also fails if the call did not clear the list.
    ASSERT_EQ(found.length(), static_cast<int>(expected.size())) << what;
    for (const AcGePoint2d& p : expected) {
        // Exactly one match is wanted for each expected point. Together with the equal lengths
        // this rules out both a missing and a doubled crossing, in whatever order they come.
        int matches = 0;
        for (int i = 0; i < found.length(); ++i) matches += Near(found[i], p) ? 1 : 0;
        EXPECT_EQ(matches, 1) << what << ": (" << p.x << ", " << p.y << ")";
    }
}

TEST_F(CurveIntersectionTest, IntersectAllUsesTheWholeLinesAndCircles) {
    // The two segments are far from touching. Their lines, y = 0 and x = 5, cross at (5, 0),
    // outside both of them.
    const AcGeLineSeg2d shortBase(AcGePoint2d(0, 0), AcGePoint2d(1, 0));
    const AcGeLineSeg2d farUp(AcGePoint2d(5, 5), AcGePoint2d(5, 6));
    const AcGeLineSeg2d parallel(AcGePoint2d(0, 1), AcGePoint2d(1, 1));
    const AcGeLineSeg2d onY3(AcGePoint2d(20, 3), AcGePoint2d(21, 3));
    // Two degrees of arc around (−5, 0), and the next arc is as short around (11, 0). Their
    // circles have radius 5 and centres 6 apart, so they cross at x = 3 and y = ±4, where neither
    // arc reaches.
    const AcGeCircArc2d bitOfFirst(AcGePoint2d(0, 0), 5, 179 * kDeg, 181 * kDeg);
    const AcGeCircArc2d bitOfSecond(AcGePoint2d(6, 0), 5, -1 * kDeg, 1 * kDeg);
    const AcGeCircArc2d concentric(AcGePoint2d(0, 0), 7, 0, 1 * kDeg);

    AcGePoint2dArray points = Prefilled();
    geo()->IntersectAll(&shortBase, &farUp, points);
    ExpectSamePoints(points, {{5, 0}}, "segments' lines");
    // The marker is put back before each call, so each one has to clear the list itself, even when
    // it finds nothing.
    points = Prefilled();
    geo()->IntersectAll(&shortBase, &parallel, points);
    EXPECT_TRUE(points.isEmpty()) << "parallel lines empty the list";
    points = Prefilled();
    geo()->IntersectAll(&bitOfFirst, &bitOfSecond, points);
    ExpectSamePoints(points, {{3, 4}, {3, -4}}, "two circles");
    points = Prefilled();
    geo()->IntersectAll(&bitOfFirst, &concentric, points);
    EXPECT_TRUE(points.isEmpty()) << "concentric circles";
    points = Prefilled();
    geo()->IntersectAll(&bitOfFirst, &onY3, points);
    ExpectSamePoints(points, {{4, 3}, {-4, 3}}, "circle and line");
}

TEST_F(CurveIntersectionTest, IntersectAllOfBordersInEitherOrder) {
    // Bulge of a quarter circle: the tangent of a fourth of 90 degrees, about 0.414. A negative
    // sign turns the arc clockwise, and 0.0 makes a border straight.
    const double quarter = std::tan(22.5 * kDeg);
    const CGeBorder line(AcGePoint3d(20, 3, 0), AcGePoint3d(21, 3, 0), 0.0);
    const CGeBorder otherLine(AcGePoint3d(1, 10, 0), AcGePoint3d(1, 11, 0), 0.0);
    // Counterclockwise from (5, 0) to (0, 5), so the circle has its centre at the origin and
    // radius 5.
    const CGeBorder arc(AcGePoint3d(5, 0, 0), AcGePoint3d(0, 5, 0), quarter);
    // Clockwise from (6, 5) to (11, 0), which puts the centre at (6, 0) with radius 5. With the
    // wrong turn the centre would be (11, 5) and the crossings would differ.
    const CGeBorder clockwiseArc(AcGePoint3d(6, 5, 0), AcGePoint3d(11, 0, 0), -quarter);
    struct Case {
        const CGeBorder* a;
        const CGeBorder* b;
        std::vector<AcGePoint2d> expected;
        const char* what;
    };
    // The line and arc pair is given both ways round because the order must not change the points.
    // The line y = 3 meets the first circle at x = ±4, beyond both the short line and the quarter
    // arc.
    const Case cases[] = {
        {&line, &otherLine, {{1, 3}}, "two lines"},
        {&line, &arc, {{4, 3}, {-4, 3}}, "line then arc"},
        {&arc, &line, {{4, 3}, {-4, 3}}, "arc then line"},
        {&arc, &clockwiseArc, {{3, 4}, {3, -4}}, "two arcs, one clockwise"},
    };
    for (const Case& c : cases) {
        AcGePoint2dArray points = Prefilled();
        geo()->IntersectAll(*c.a, *c.b, points);
        ExpectSamePoints(points, c.expected, c.what);
    }
}

}  // namespace
