/*
 * Draws dashed lines, arcs and polylines into a recorder and compares the recorded primitives with
 * the expected pieces. The fixture hands draw() to CVqGiOpr and reads the result back through
 * drawn(), in drawing order. Straight dashes alternate with gaps of the same length, arcs
 * alternate one degree drawn with one degree left out, and a polyline applies both rules edge by
 * edge. Each edge starts with a dash, and a piece that would pass the end is cut there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "display/CVqGiOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/gi/GiRecorder.h"
#include "tests/display/DrawChecks.h"
#include "tests/support/HostSession.h"

namespace {

using drawchecks::ArcEnd;
using drawchecks::ArcStart;
using drawchecks::Near;
using vqgi::PrimitiveKind;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

class DrawDashes : public vqtest::HostSession {
  protected:
    AcGiWorldDraw* draw() { return recorder.worldDraw(); }
    const std::vector<vqgi::Primitive>& drawn() const { return recorder.primitives(); }

    // The dashes drawn along the X axis as (from, to) distances from the origin.
    std::vector<std::pair<double, double>> DashesAlongX() const {
        std::vector<std::pair<double, double>> dashes;
        for (const vqgi::Primitive& p : drawn()) {
            EXPECT_EQ(p.points.size(), 2u);
            EXPECT_DOUBLE_EQ(p.points.front().y, 0.0);
            dashes.emplace_back(p.points.front().x, p.points.back().x);
        }
        return dashes;
    }

    // GoogleTest builds a new fixture object for each test, so primitives add up only within one
    // test.
    vqgi::GiRecorder recorder;
};

struct DashLineCase {
    // Becomes part of the test's name, so it must be unique in its suite and hold only letters,
    // digits and underscores.
    const char* name;
    double length;
    double dash;
    std::vector<std::pair<double, double>> dashes;
};

class DrawDashLine : public DrawDashes, public ::testing::WithParamInterface<DashLineCase> {};

TEST_P(DrawDashLine, AlternatesDashesAndGapsOfOneLength) {
    const DashLineCase& c = GetParam();
    CVqGiOpr::DrawDash_Line(draw(), AcGePoint3d(0, 0, 0), AcGePoint3d(c.length, 0, 0), c.dash);
    const auto dashes = DashesAlongX();
    // Fatal, because the loop below indexes both lists with one counter.
    ASSERT_EQ(dashes.size(), c.dashes.size());
    for (size_t i = 0; i < dashes.size(); ++i) {
        EXPECT_NEAR(dashes[i].first, c.dashes[i].first, 1e-9) << i;
        EXPECT_NEAR(dashes[i].second, c.dashes[i].second, 1e-9) << i;
    }
    for (const vqgi::Primitive& p : drawn()) {
        EXPECT_EQ(p.kind, PrimitiveKind::kPolyline);
        EXPECT_EQ(p.traits.marker, 1);
    }
}

// With dash 100, dashes start at 0, 200, 400. A length of 350 ends in the gap from 300 to 400,
// which leaves two dashes; 450 cuts the third to 400..450. Dashes of 1.0 and 0.5 are expected to
// draw nothing, even over 350 units.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawDashLine,
    ::testing::Values(DashLineCase{"DashOfOneDrawsNothing", 350, 1.0, {}},
                      DashLineCase{"ShortDashDrawsNothing", 350, 0.5, {}},
                      DashLineCase{"ShorterThanADashIsWhole", 60, 100, {{0, 60}}},
                      DashLineCase{"EndsInAGap", 350, 100, {{0, 100}, {200, 300}}},
                      DashLineCase{"EndsOnAWholeGap", 400, 100, {{0, 100}, {200, 300}}},
                      DashLineCase{"EndsInADash", 450, 100, {{0, 100}, {200, 300}, {400, 450}}},
                      DashLineCase{"NoLength", 0, 100, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawDashes, ADashedLineRunsFromTheFirstPointInAnyDirection) {
    // The line is 350 long and runs down in y: one dash from 10 to -90, a gap to -190, a dash to
    // -290, and the last 50 units fall in a gap.
    CVqGiOpr::DrawDash_Line(draw(), AcGePoint3d(10, 10, 5), AcGePoint3d(10, -340, 5), 100);
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_TRUE(Near(drawn()[0].points[0], AcGePoint3d(10, 10, 5)));
    EXPECT_TRUE(Near(drawn()[0].points[1], AcGePoint3d(10, -90, 5)));
    EXPECT_TRUE(Near(drawn()[1].points[0], AcGePoint3d(10, -190, 5)));
    EXPECT_TRUE(Near(drawn()[1].points[1], AcGePoint3d(10, -290, 5)));
}

TEST_F(DrawDashes, WideDashesAreLightweightPolylinesWithTheWidth) {
    CVqGiOpr::DrawDash_WithOfLine(draw(), AcGePoint3d(0, 0, 0), AcGePoint3d(450, 0, 0), 100, 3.0);
    ASSERT_EQ(drawn().size(), 3u);
    for (const vqgi::Primitive& p : drawn()) {
        EXPECT_EQ(p.kind, PrimitiveKind::kPline);
        EXPECT_DOUBLE_EQ(p.width, 3.0);
    }
    const auto dashes = DashesAlongX();
    // The third dash is cut from 100 to 50 by the end of the line at 450.
    EXPECT_NEAR(dashes[2].first, 400, 1e-9);
    EXPECT_NEAR(dashes[2].second, 450, 1e-9);
}

struct DashArcCase {
    const char* name;
    double startDegrees;
    double endDegrees;
    std::vector<double> pieceStarts;  // degrees, in [0, 360)
    double lastSweepDegrees;
};

class DrawDashArc : public DrawDashes, public ::testing::WithParamInterface<DashArcCase> {};

TEST_P(DrawDashArc, DrawsEveryOtherDegreeAndNothingPastTheEnd) {
    const DashArcCase& c = GetParam();
    const AcGePoint3d centre(5, 5, 0);
    CVqGiOpr::DrawDash_Arc(draw(), centre, 10.0, c.startDegrees * kDegree, c.endDegrees * kDegree);
    ASSERT_EQ(drawn().size(), c.pieceStarts.size());
    for (size_t i = 0; i < drawn().size(); ++i) {
        const vqgi::Primitive& arc = drawn()[i];
        EXPECT_EQ(arc.kind, PrimitiveKind::kCircularArc);
        EXPECT_DOUBLE_EQ(arc.radius, 10.0);
        EXPECT_TRUE(Near(arc.centre, centre));
        EXPECT_TRUE(arc.normal->isEqualTo(AcGeVector3d::kZAxis));
        // atan2 answers from -180 to 180 degrees; adding 360 and taking the remainder brings that
        // into the range of pieceStarts, so -10 becomes 350.
        const double start =
            std::fmod(std::atan2(arc.startVector.y, arc.startVector.x) / kDegree + 360.0, 360.0);
        EXPECT_NEAR(start, c.pieceStarts[i], 1e-6) << i;
        // Only the last piece may be shorter than a degree.
        const double sweep = i + 1 == drawn().size() ? c.lastSweepDegrees : 1.0;
        EXPECT_NEAR(arc.sweep / kDegree, sweep, 1e-6) << i;
    }
}

// An end below the start means going on through zero: 350 to 10 is 20 degrees, hence ten pieces,
// the last from 8 to 9. From 0 to 2.5 the piece at 2 is cut to half a degree; from 0 to 3.5 the
// end falls in the gap after 3, so both pieces are whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawDashArc,
    ::testing::Values(
        DashArcCase{"ThroughZero", 350, 10, {350, 352, 354, 356, 358, 0, 2, 4, 6, 8}, 1.0},
        DashArcCase{"EndsInADash", 0, 2.5, {0, 2}, 0.5},
        DashArcCase{"EndsInAGap", 0, 3.5, {0, 2}, 1.0},
        DashArcCase{"LessThanADegree", 30, 30.5, {30}, 0.5},
        DashArcCase{"NoSweep", 30, 30, {}, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawDashes, APolylineIsDashedEdgeByEdge) {
    // A straight edge of 350, then a clockwise half circle of radius 50 back over it.
    AcDbPolyline polyline;
    polyline.addVertexAt(0, AcGePoint2d(0, 0));
    // A vertex's bulge shapes the edge that starts there. It is the tangent of a quarter of the
    // sweep, negative for clockwise, so -1 is a half turn, here from (350, 0) below the axis to
    // (250, 0).
    polyline.addVertexAt(1, AcGePoint2d(350, 0), -1.0);
    polyline.addVertexAt(2, AcGePoint2d(250, 0));
    CVqGiOpr::DrawDashPoly(draw(), polyline);

    const auto lines = drawchecks::OfKind(drawn(), PrimitiveKind::kPolyline);
    // The call takes no dash length, and the expected dashes are 100 long: 0..100 and 200..300,
    // with the end at 350 in a gap.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(Near(lines[1].points[0], AcGePoint3d(200, 0, 0)));
    EXPECT_TRUE(Near(lines[1].points[1], AcGePoint3d(300, 0, 0)));

    // The clockwise arc runs counter-clockwise from its end point, over 180 degrees.
    const auto arcs = drawchecks::OfKind(drawn(), PrimitiveKind::kCircularArc);
    // 180 degrees hold 90 pairs of a drawn and an empty degree. The last piece therefore stops one
    // degree before (350, 0), which is why the expected end is turned back by one degree about the
    // centre.
    ASSERT_EQ(arcs.size(), 90u);
    EXPECT_TRUE(Near(arcs.front().centre, AcGePoint3d(300, 0, 0)));
    EXPECT_TRUE(Near(ArcStart(arcs.front()), AcGePoint3d(250, 0, 0), 1e-6));
    AcGePoint3d lastEnd(350, 0, 0);
    lastEnd.rotateBy(-kDegree, AcGeVector3d::kZAxis, AcGePoint3d(300, 0, 0));
    EXPECT_TRUE(Near(ArcEnd(arcs.back()), lastEnd, 1e-6));
    // The half circle hangs below the axis; an arc drawn on the wrong side would end above it.
    for (const vqgi::Primitive& arc : arcs) EXPECT_LE(ArcEnd(arc).y, 1e-9);
}

}  // namespace
