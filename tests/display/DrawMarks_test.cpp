/*
 * Checks arrow heads, strip divisions, small point marks and hatch fills by comparing recorded
 * primitives with hand-worked coordinates. Calls go through draw() and results come back through
 * drawn(), while recorder.traits() sets the colour beforehand and shows it afterwards. That shared
 * colour matters: arrows switch it and must put it back, whereas a hatch uses the one it finds.
 * The hatch tests do not list the lines but check their number, slope and bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "display/CVqGiOpr.h"
#include "host/gi/GiRecorder.h"
#include "tests/display/DrawChecks.h"
#include "tests/support/HostSession.h"

namespace {

using drawchecks::Near;
using vqgi::PrimitiveKind;

class DrawMarks : public vqtest::HostSession {
  protected:
    AcGiWorldDraw* draw() { return recorder.worldDraw(); }
    const std::vector<vqgi::Primitive>& drawn() const { return recorder.primitives(); }

    vqgi::GiRecorder recorder;
};

TEST_F(DrawMarks, AnArrowIsAnOpenHeadInColourTwoThenTheColourComesBack) {
    // Any colour other than 2 would do: the head must show 2, and the old value must be back after
    // the call.
    recorder.traits().setColor(5);
    // Pointing along +X: the wings lie behind the tip, size / 2 long at 45 degrees.
    CVqGiOpr::DrawArrow(draw(), AcGePoint3d(10, 0, 0), AcGeVector3d(3, 0, 0), 4.0);
    ASSERT_EQ(drawn().size(), 1u);
    const vqgi::Primitive& head = drawn()[0];
    EXPECT_EQ(head.kind, PrimitiveKind::kPolyline);
    EXPECT_EQ(head.traits.color, 2);
    // The wings are 4 / 2 = 2 long, and at 45 degrees that is 2 / sqrt(2) = sqrt(2) along each
    // axis. The direction vector has length 3 and leaves this unchanged, so only its direction
    // counts.
    const double w = std::sqrt(2.0);
    ASSERT_EQ(head.points.size(), 3u);
    EXPECT_TRUE(Near(head.points[0], AcGePoint3d(10 - w, -w, 0)));
    EXPECT_TRUE(Near(head.points[1], AcGePoint3d(10, 0, 0)));
    EXPECT_TRUE(Near(head.points[2], AcGePoint3d(10 - w, w, 0)));
    EXPECT_EQ(recorder.traits().color(), 5);
}

TEST_F(DrawMarks, AWideArrowRunsTheOtherWayRoundThroughItsOwnWorldDraw) {
    recorder.traits().setColor(7);
    CVqGiOpr::DrawArrow(draw(), AcGePoint3d(0, 10, 0), AcGeVector3d(0, 1, 0), 4.0, 0.5);
    ASSERT_EQ(drawn().size(), 1u);
    const vqgi::Primitive& head = drawn()[0];
    EXPECT_EQ(head.traits.color, 2);
    const double w = std::sqrt(2.0);
    ASSERT_EQ(head.points.size(), 3u);
    // Seen along the arrow, this head starts with its left wing; the head without a width starts
    // with its right one.
    EXPECT_TRUE(Near(head.points[0], AcGePoint3d(-w, 10 - w, 0)));
    EXPECT_TRUE(Near(head.points[1], AcGePoint3d(0, 10, 0)));
    EXPECT_TRUE(Near(head.points[2], AcGePoint3d(w, 10 - w, 0)));
    EXPECT_EQ(recorder.traits().color(), 7);
}

TEST_F(DrawMarks, StripsDivideTheQuadrilateralBetweenTwoSides) {
    // A trapezoid: bottom side 0..30, top side 0..60.
    const AcGePoint3d p1(0, 0, 0), p2(30, 0, 0), p3(60, 10, 0), p4(0, 10, 0);
    // Three strips need two dividing lines, which join points at equal fractions of both sides: 30
    // / 3 = 10 along the bottom and 60 / 3 = 20 along the top. With the two primitives of the
    // outline that makes four.
    CVqGiOpr::DrawLT(draw(), p1, p2, p3, p4, 3);
    ASSERT_EQ(drawn().size(), 4u);
    EXPECT_EQ(drawn()[0].points.size(), 4u);  // the outline, closed by the next line
    EXPECT_TRUE(Near(drawn()[1].points[0], p4));
    EXPECT_TRUE(Near(drawn()[1].points[1], p1));
    EXPECT_TRUE(Near(drawn()[2].points[0], AcGePoint3d(10, 0, 0)));
    EXPECT_TRUE(Near(drawn()[2].points[1], AcGePoint3d(20, 10, 0)));
    EXPECT_TRUE(Near(drawn()[3].points[0], AcGePoint3d(20, 0, 0)));
    EXPECT_TRUE(Near(drawn()[3].points[1], AcGePoint3d(40, 10, 0)));
    EXPECT_EQ(drawn()[3].traits.marker, 1);
}

TEST_F(DrawMarks, OneStripOrNoneIsJustTheOutline) {
    const AcGePoint3d p1(0, 0, 0), p2(30, 0, 0), p3(30, 10, 0), p4(0, 10, 0);
    CVqGiOpr::DrawLT(draw(), p1, p2, p3, p4, 1);
    CVqGiOpr::DrawLT(draw(), p1, p2, p3, p4, 0);
    // Two primitives from each call, added up in the same recorder. A count of 0 is treated like 1
    // and must not reach a division.
    EXPECT_EQ(drawn().size(), 4u);
}

struct MarkCase {
    const char* name;
    // A plain function pointer, so a mark function fits only if it is static and has exactly this
    // signature.
    void (*drawMark)(AcGiWorldDraw*, const AcGePoint3d&, double);
    std::vector<AcGePoint3d> ends;  // two per segment, about the centre (1, 2, 3), size 2
};

class DrawMark : public DrawMarks, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(DrawMark, DrawsItsSegmentsWithMarkerOne) {
    const MarkCase& c = GetParam();
    c.drawMark(draw(), AcGePoint3d(1, 2, 3), 2.0);
    // Also keeps the index 2 * i + 1 below within ends.
    ASSERT_EQ(drawn().size() * 2, c.ends.size());
    for (size_t i = 0; i < drawn().size(); ++i) {
        EXPECT_TRUE(Near(drawn()[i].points[0], c.ends[2 * i], 1e-12)) << i;
        EXPECT_TRUE(Near(drawn()[i].points[1], c.ends[2 * i + 1], 1e-12)) << i;
        EXPECT_EQ(drawn()[i].traits.marker, 1);
    }
}

// Turning the star's upright arm (0, 2) by 60 degrees gives (-2 sin 60, 2 cos 60) = (-sqrt(3), 1),
// which about the centre (1, 2) is (1 - kS, 3).
const double kS = std::sqrt(3.0);

// The centre is at height 3, but X and Cross are expected at 0. The size of 2 is the reach along x
// and y, so the arms of X are longer than those of Cross.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawMark,
    ::testing::Values(
        // The star keeps the centre's height; its segments are turned by 60 and 120 degrees.
        MarkCase{
            "Star",
            CVqGiOpr::DrawStar,
            {{1, 4, 3}, {1, 0, 3}, {1 - kS, 3, 3}, {1 + kS, 1, 3}, {1 - kS, 1, 3}, {1 + kS, 3, 3}}},
        MarkCase{"X", CVqGiOpr::DrawX, {{3, 4, 0}, {-1, 0, 0}, {-1, 4, 0}, {3, 0, 0}}},
        MarkCase{"Cross", CVqGiOpr::DrawCross, {{1, 4, 0}, {1, 0, 0}, {-1, 2, 0}, {3, 2, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A 100 by 100 square from (0, 20). ANSI31 lines run at 45 degrees, 3.175 apart at scale
// 1, one of them through the origin: the square's corners lie from -56.6 to 84.9 across
// them, none on a line.
AcGePoint2dArray Square() {
    // The first corner is not repeated at the end; the outline closes itself.
    AcGePoint2dArray points;
    points.append(AcGePoint2d(0, 20));
    points.append(AcGePoint2d(100, 20));
    points.append(AcGePoint2d(100, 120));
    points.append(AcGePoint2d(0, 120));
    return points;
}

// A count of 0 gives an empty list, which the hatch takes as all edges straight.
AcGeDoubleArray NoBulges(int count) {
    AcGeDoubleArray bulges;
    for (int i = 0; i < count; ++i) bulges.append(0.0);
    return bulges;
}

struct HatchCase {
    const char* name;
    int bulgeCount;  // 0: none given
    double scale;
    size_t lines;
};

class DrawHatch : public DrawMarks, public ::testing::WithParamInterface<HatchCase> {};

TEST_P(DrawHatch, FillsTheOutlineWithPatternLinesInTheColourInForce) {
    const HatchCase& c = GetParam();
    recorder.traits().setColor(4);
    CVqGiOpr::Hatch(draw(), Square(), NoBulges(c.bulgeCount), L"ANSI31", c.scale);
    // At scale 10 the lines are 31.75 apart, and those at -31.75, 0, 31.75 and 63.5 fall between
    // -56.6 and 84.9, which makes four. At scale 20 the spacing is 63.5 and only 0 and 63.5
    // remain.
    ASSERT_EQ(drawn().size(), c.lines);
    for (const vqgi::Primitive& line : drawn()) {
        ASSERT_EQ(line.points.size(), 2u);
        EXPECT_EQ(line.traits.color, 4);
        const AcGeVector3d along = line.points[1] - line.points[0];
        // Equal steps in x and y mean a slope of 45 degrees.
        EXPECT_NEAR(std::fabs(along.x), std::fabs(along.y), 1e-9);
        // Both ends of each line must lie within the square, so the pattern is cut at the outline.
        for (const AcGePoint3d& end : line.points) {
            EXPECT_GE(end.x, -1e-9);
            EXPECT_LE(end.x, 100 + 1e-9);
            EXPECT_GE(end.y, 20 - 1e-9);
            EXPECT_LE(end.y, 120 + 1e-9);
        }
    }
}

// Lines k * 3.175 * scale across, for k * spacing from -56.6 to 84.9.
INSTANTIATE_TEST_SUITE_P(Cases, DrawHatch,
                         ::testing::Values(HatchCase{"ScaleTen", 4, 10.0, 4},
                                           HatchCase{"ScaleTwenty", 4, 20.0, 2},
                                           HatchCase{"WithoutBulges", 0, 10.0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawMarks, AHatchNeedsTwoPointsAndAHalfCircleEdgeWidensIt) {
    AcGePoint2dArray one;
    one.append(AcGePoint2d(0, 0));
    CVqGiOpr::Hatch(draw(), one, NoBulges(1), L"ANSI31", 1.0);
    EXPECT_TRUE(drawn().empty());

    // A half disc of radius 50 below the segment (0,0)-(100,0), then back along it.
    AcGePoint2dArray halfDisc;
    halfDisc.append(AcGePoint2d(0, 0));
    halfDisc.append(AcGePoint2d(100, 0));
    AcGeDoubleArray bulges;
    // A positive bulge of 1 runs counter-clockwise from (0, 0) to (100, 0), which leads below the
    // segment. With two straight edges the outline would have no area.
    bulges.append(1.0);
    bulges.append(0.0);
    CVqGiOpr::Hatch(draw(), halfDisc, bulges, L"ANSI31", 10.0);
    // Measured across the pattern the half disc reaches from about -85 to 0, so the lines at
    // -31.75 and -63.5 cross it.
    ASSERT_FALSE(drawn().empty());
    for (const vqgi::Primitive& line : drawn())
        for (const AcGePoint3d& end : line.points) {
            EXPECT_LE(end.y, 1e-9);
            // Together with y at or below zero, staying within 50 of (50, 0) places each end in
            // the half disc.
            EXPECT_LE(end.distanceTo(AcGePoint3d(50, 0, 0)), 50 + 1e-6);
        }
}

}  // namespace
