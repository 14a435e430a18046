/*
 * Checks how CVqGiOpr measures, splits, places and draws text, by reading back the primitives that
 * a recorder collects. Simple text takes a direction, a point and a height, while styled text
 * takes a TextStyle and also hands back the corners of the block it fills. Tests call the drawing
 * function first, then compare the recorded position, direction, style and colour with values
 * worked out by hand. World and viewport draws share one recorder, so primitives appear in the
 * order of the calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "display/CVqGiOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ed/Transcript.h"
#include "host/gi/GiRecorder.h"
#include "tests/display/DrawChecks.h"
#include "tests/support/HostSession.h"

namespace {

using drawchecks::Near;
using vqgi::PrimitiveKind;

class DrawText : public vqtest::HostSession {
  protected:
    AcGiWorldDraw* draw() { return recorder.worldDraw(); }
    // The list grows over the whole test, so the text of a second call is found at the next index.
    const std::vector<vqgi::Primitive>& drawn() const { return recorder.primitives(); }

    vqgi::GiRecorder recorder;
};

// Two lines at height 100: 300 high; the widest line "000" is 3 * 100 * 5/6 = 250 wide.
CVqGiOpr::TextStyle TwoLineStyle(int alignment) {
    CVqGiOpr::TextStyle style;
    // The height of 30 tells the two kinds of draw apart: the viewport draw keeps it and the world
    // draw brings it down to 0.
    style.position = AcGePoint3d(1000, 2000, 30);
    // The length is not 1, yet the recorded direction must equal the unit X axis, so the style's
    // direction has to be normalised on the way.
    style.direction = AcGeVector3d(2, 0, 0);
    style.normal = AcGeVector3d::kZAxis;
    style.keepReadable = 0;
    style.colorIndex = 3;
    style.alignment = alignment;
    style.height = 100.0;
    style.fontFile = L"hztxt.shx";
    return style;
}

TEST_F(DrawText, FontNames) {
    EXPECT_EQ(CVqGiOpr::kFontName, CString(L"txt.shx"));
    EXPECT_EQ(CVqGiOpr::kBigFontName, CString(L"gbcbig.shx"));
}

struct WidthCase {
    const wchar_t* text;
    double height;
    double width;
};

class TextWidth : public DrawText, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(TextWidth, SumsTheWidthOfEachCharacter) {
    EXPECT_NEAR(CVqGiOpr::GetTextWidth(GetParam().text, GetParam().height), GetParam().width,
                1e-12);
}

// With a digit at 5/6 of the height, "1.0" at height 12 is 10 + 2 + 10 = 22, which leaves a sixth
// of the height for the point. The two Chinese characters and the two capitals average one full
// height each: 20 / 2 = 10 and 12 / 2 = 6. Empty text has width 0.
INSTANTIATE_TEST_SUITE_P(Cases, TextWidth,
                         ::testing::Values(WidthCase{L"1.0", 12, 22}, WidthCase{L"l:", 3, 3},
                                           WidthCase{L"钢筋", 10, 20}, WidthCase{L"AB", 6, 12},
                                           WidthCase{L"", 10, 0}));

TEST_F(DrawText, SimpleTextDrawsLineBelowLineInTheSmallFonts) {
    // The line feed is the direction as given turned clockwise: twice (height + 50) here.
    CVqGiOpr::DrawEntText(draw(), L"AB\r\nC\nD", AcGeVector3d(2, 0, 0), AcGePoint3d(10, 20, 5),
                          10.0);
    // "\r\n" and a lone "\n" each end one line, so the text gives three lines with no empty one
    // between them.
    ASSERT_EQ(drawn().size(), 3u);
    const wchar_t* lines[] = {L"AB", L"C", L"D"};
    for (size_t i = 0; i < 3; ++i) {
        const vqgi::Primitive& text = drawn()[i];
        EXPECT_EQ(text.kind, PrimitiveKind::kText);
        EXPECT_EQ(text.text, lines[i]);
        // The direction has length 2, so the feed is 2 * (10 + 50) = 120 and the lines lie at y =
        // 20, -100 and -220. The 5 given as z becomes 0.
        EXPECT_TRUE(Near(text.position, AcGePoint3d(10, 20 - 120.0 * i, 0))) << i;
        EXPECT_TRUE(text.direction.isEqualTo(AcGeVector3d::kXAxis));
        EXPECT_TRUE(text.normal->isEqualTo(AcGeVector3d::kZAxis));
        EXPECT_FALSE(text.raw);
        EXPECT_FALSE(text.viewportDraw);
        EXPECT_DOUBLE_EQ(text.style.size, 10.0);
        EXPECT_EQ(text.style.fileName, L"txt.shx");
        EXPECT_EQ(text.style.bigFontFileName, L"gbcbig.shx");
    }
}

TEST_F(DrawText, SimpleTextInAColourPutsTheColourBack) {
    recorder.traits().setColor(6);
    CVqGiOpr::DrawEntText(draw(), L"A", AcGeVector3d::kXAxis, AcGePoint3d::kOrigin, 5.0, 1);
    CVqGiOpr::DrawEntText(draw(), L"B", AcGeVector3d::kXAxis, AcGePoint3d::kOrigin, 5.0, -1);
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_EQ(drawn()[0].traits.color, 1);
    // Colour -1 means that the current colour stays. B therefore records 6, which also shows that
    // the first call had already put 6 back after drawing A in 1.
    EXPECT_EQ(drawn()[1].traits.color, 6);
    EXPECT_EQ(recorder.traits().color(), 6);
}

struct AlignmentCase {
    int alignment;
    double acrossFraction;  // of the width, to the left of the position
    double downFraction;    // of the height, below the position
};

class TextAlignment : public DrawText, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignment, PlacesTheBlockAboutThePosition) {
    const AlignmentCase& c = GetParam();
    AcGePoint3dArray bounds;
    CVqGiOpr::DrawEntText(draw(), L"000\n1", TwoLineStyle(c.alignment), bounds);
    // x and y are the lower left corner of the block, and the four bounds run counter-clockwise
    // from there.
    const double x = 1000 - 250 * c.acrossFraction;
    const double y = 2000 - 300 * c.downFraction;
    ASSERT_EQ(bounds.length(), 4);
    EXPECT_TRUE(Near(bounds[0], AcGePoint3d(x, y, 0)));
    EXPECT_TRUE(Near(bounds[1], AcGePoint3d(x + 250, y, 0)));
    EXPECT_TRUE(Near(bounds[2], AcGePoint3d(x + 250, y + 300, 0)));
    EXPECT_TRUE(Near(bounds[3], AcGePoint3d(x, y + 300, 0)));
    // The last line at the base point, the first above it.
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_EQ(drawn()[0].text, L"1");
    EXPECT_TRUE(Near(drawn()[0].position, AcGePoint3d(x, y, 0)));
    EXPECT_EQ(drawn()[1].text, L"000");
    // One line takes height + 50 = 150, so two lines make the block 300 high and the upper one
    // starts 150 above the lower.
    EXPECT_TRUE(Near(drawn()[1].position, AcGePoint3d(x, y + 150, 0)));
}

// The alignments form a 3 by 3 grid: the remainder of alignment / 3 selects left, middle or right,
// and the quotient selects bottom, middle or top. Alignment 5 has remainder 2 and quotient 1, so
// the block lies wholly to the left of the position and is centred on its height.
INSTANTIATE_TEST_SUITE_P(Cases, TextAlignment,
                         ::testing::Values(AlignmentCase{0, 0, 0}, AlignmentCase{1, 0.5, 0},
                                           AlignmentCase{2, 1, 0}, AlignmentCase{3, 0, 0.5},
                                           AlignmentCase{4, 0.5, 0.5}, AlignmentCase{5, 1, 0.5},
                                           AlignmentCase{6, 0, 1}, AlignmentCase{7, 0.5, 1},
                                           AlignmentCase{8, 1, 1}));

TEST_F(DrawText, StyledTextDrawsWithItsStyleAndColourThroughTheRawGeometry) {
    recorder.traits().setColor(9);
    AcGePoint3dArray bounds;
    // A point already in the array must survive, so the count afterwards is 1 + 4 = 5.
    bounds.append(AcGePoint3d(-1, -1, -1));
    CVqGiOpr::DrawEntText(draw(), L"A\r\nB", TwoLineStyle(0), bounds);
    EXPECT_EQ(bounds.length(), 5);  // appended to
    ASSERT_EQ(drawn().size(), 2u);
    for (const vqgi::Primitive& text : drawn()) {
        EXPECT_EQ(text.traits.color, 3);
        EXPECT_TRUE(text.direction.isEqualTo(AcGeVector3d::kXAxis));
        EXPECT_TRUE(text.normal->isEqualTo(AcGeVector3d::kZAxis));
        EXPECT_FALSE(text.raw);
        EXPECT_DOUBLE_EQ(text.style.size, 100.0);
        EXPECT_EQ(text.style.fileName, L"hztxt.shx");
        EXPECT_EQ(text.style.bigFontFileName, L"gbcbig.shx");
    }
    EXPECT_EQ(recorder.traits().color(), 9);
}

TEST_F(DrawText, ViewportTextKeepsItsHeightAndWorldTextDropsIt) {
    AcGePoint3dArray inViewport;
    AcGePoint3dArray inWorld;
    CVqGiOpr::DrawEntText(recorder.viewportDraw(), L"A", TwoLineStyle(0), inViewport);
    CVqGiOpr::DrawEntText(draw(), L"A", TwoLineStyle(0), inWorld);
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_TRUE(drawn()[0].viewportDraw);
    EXPECT_DOUBLE_EQ(drawn()[0].position.z, 30.0);
    EXPECT_DOUBLE_EQ(inViewport[0].z, 30.0);
    EXPECT_FALSE(drawn()[1].viewportDraw);
    EXPECT_DOUBLE_EQ(drawn()[1].position.z, 0.0);
    EXPECT_DOUBLE_EQ(inWorld[0].z, 0.0);
}

TEST_F(DrawText, WithoutADrawOnlyTheBoundsAreComputed) {
    AcGePoint3dArray bounds;
    CVqGiOpr::DrawEntTextCmn(nullptr, L"000\n1", TwoLineStyle(4), bounds, 0);
    ASSERT_EQ(bounds.length(), 4);
    // Alignment 4 centres the block: 1000 - 250 / 2 = 875 and 2000 - 300 / 2 = 1850, with the
    // opposite corner at 875 + 250 and 1850 + 300.
    EXPECT_TRUE(Near(bounds[0], AcGePoint3d(875, 1850, 0)));
    EXPECT_TRUE(Near(bounds[2], AcGePoint3d(1125, 2150, 0)));
}

TEST_F(DrawText, KeepReadableTurnsALeftwardDirectionRound) {
    CVqGiOpr::TextStyle style = TwoLineStyle(0);
    style.direction = AcGeVector3d(-1, 0, 0);
    style.keepReadable = 1;
    AcGePoint3dArray bounds;
    CVqGiOpr::DrawEntText(draw(), L"0", style, bounds);
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_TRUE(drawn()[0].direction.isEqualTo(AcGeVector3d::kXAxis));
    // The bounds follow the turned direction as well: a single "0" is 100 * 5/6 = 250/3 wide and
    // reaches to the right of the position, not to the left.
    EXPECT_TRUE(Near(bounds[1], AcGePoint3d(1000 + 250.0 / 3, 2000, 0)));

    style.keepReadable = 0;
    CVqGiOpr::DrawEntText(draw(), L"0", style, bounds);
    EXPECT_TRUE(drawn()[1].direction.isEqualTo(AcGeVector3d(-1, 0, 0)));
}

TEST_F(DrawText, TheLineFeedTurnsAboutTheNormal) {
    CVqGiOpr::TextStyle style = TwoLineStyle(0);
    style.normal = AcGeVector3d(0, 0, -1);
    AcGePoint3dArray bounds;
    CVqGiOpr::DrawEntText(draw(), L"A\nB", style, bounds);
    ASSERT_EQ(drawn().size(), 2u);
    // With a normal of +Z the second primitive lies 150 above the first. Turning the normal over
    // reverses the feed, so here it lies 150 below.
    EXPECT_TRUE(Near(drawn()[1].position, AcGePoint3d(1000, 2000 - 150, 0)));
    EXPECT_TRUE(drawn()[1].normal->isEqualTo(AcGeVector3d(0, 0, -1)));
}

TEST_F(DrawText, TextBoundIsTheClosedBlockInThePlane) {
    CVqGiOpr::TextStyle style = TwoLineStyle(8);
    // The bound always turns up about +Z, whatever the text normal.
    style.normal = AcGeVector3d(0, 0, -1);
    AcDbPolyline bound;
    EXPECT_EQ(CVqGiOpr::GetTextBound(L"000\n1", style, bound), 1);
    ASSERT_EQ(bound.numVerts(), 4u);
    EXPECT_TRUE(bound.isClosed());
    // Alignment 8 puts the position at the upper right corner, so the block runs from 1000 - 250 =
    // 750 to 1000 and from 2000 - 300 = 1700 to 2000.
    const AcGePoint2d corners[] = {{750, 1700}, {1000, 1700}, {1000, 2000}, {750, 2000}};
    for (unsigned int i = 0; i < 4; ++i) {
        AcGePoint2d corner;
        bound.getPointAt(i, corner);
        EXPECT_NEAR(corner.x, corners[i].x, 1e-9) << i;
        EXPECT_NEAR(corner.y, corners[i].y, 1e-9) << i;
    }
    EXPECT_TRUE(drawn().empty());
}

TEST_F(DrawText, AFailingTextPrimitiveIsReportedAndTheColourComesBack) {
    recorder.failOn(PrimitiveKind::kText);
    recorder.traits().setColor(6);
    vqed::ClearTranscript();
    CVqGiOpr::DrawEntText(draw(), L"梁 KL1", AcGeVector3d::kXAxis, AcGePoint3d::kOrigin, 5.0);
    EXPECT_EQ(vqed::CommandLineText(), L"CVqGiOpr::DrawEntText绘制出错！梁 KL1");

    // The transcript is compared as a whole, so the first message has to go before the second
    // call.
    vqed::ClearTranscript();
    AcGePoint3dArray bounds;
    CVqGiOpr::DrawEntText(draw(), L"A\nB", TwoLineStyle(0), bounds);
    // The text has two lines, but the failure is reported once, with the whole text and its line
    // break.
    EXPECT_EQ(vqed::CommandLineText(), L"CVqGiOpr::DrawEntText绘制出错！A\nB");
    // A failed draw still hands back the four corners, so bounds alone do not tell a caller that
    // the text was drawn.
    EXPECT_EQ(bounds.length(), 4);
    EXPECT_EQ(recorder.traits().color(), 6);
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
