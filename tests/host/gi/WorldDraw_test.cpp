/*
 * Draws entities into a recorder and checks the list of primitives that comes out, with the traits
 * in force when each was drawn. The recorder runs an entity's world draw, appends what it sends to
 * the geometry and then runs the viewport draw if the entity asked for one. Primitives pile up in
 * drawing order over several entities, so tests that reuse a recorder index into the combined
 * list.
 */
#include <gtest/gtest.h>

#include "TestDrawables.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/gi/GiRecorder.h"

namespace {

using vqgi::GiRecorder;
using vqgi::Primitive;
using vqgi::PrimitiveKind;

TEST(WorldDraw, PolylineAndCircleAreRecordedWithTheirColours) {
    AcDbPolyline polyline;
    polyline.addVertexAt(0, AcGePoint2d(0, 0));
    // The bulge applies to the segment that starts at this vertex. Its value 1 makes the 10-unit
    // chord a diameter, which gives the centre (10, 5) and radius 5 expected below.
    polyline.addVertexAt(1, AcGePoint2d(10, 0), 1.0);  // a half circle to (10, 10)
    polyline.addVertexAt(2, AcGePoint2d(10, 10));
    polyline.addVertexAt(3, AcGePoint2d(0, 10));
    polyline.setColorIndex(1);
    AcDbCircle circle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2.0);
    circle.setColorIndex(3);

    GiRecorder recorder;
    recorder.drawEntity(&polyline);
    recorder.drawEntity(&circle);
    const std::vector<Primitive>& drawn = recorder.primitives();
    // Four vertices of an open polyline make three segments, each recorded as its own primitive,
    // and the circle is the fourth.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].kind, PrimitiveKind::kPolyline);
    EXPECT_EQ(drawn[0].points, (std::vector<AcGePoint3d>{{0, 0, 0}, {10, 0, 0}}));
    EXPECT_EQ(drawn[1].kind, PrimitiveKind::kCircularArc);
    EXPECT_EQ(drawn[1].centre, AcGePoint3d(10, 5, 0));
    // The arc's radius is calculated from the bulge and so gets a tolerance; the circle's is
    // passed through and is compared exactly.
    EXPECT_NEAR(drawn[1].radius, 5.0, 1e-12);
    EXPECT_EQ(drawn[2].points, (std::vector<AcGePoint3d>{{10, 10, 0}, {0, 10, 0}}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(drawn[static_cast<std::size_t>(i)].traits.color, 1);
    EXPECT_EQ(drawn[3].kind, PrimitiveKind::kCircle);
    EXPECT_EQ(drawn[3].centre, AcGePoint3d(5, 5, 0));
    EXPECT_EQ(drawn[3].radius, 2.0);
    EXPECT_EQ(drawn[3].traits.color, 3);
    // An index colour also fills the true colour, which then reports that it holds an index and
    // not RGB values.
    EXPECT_TRUE(drawn[3].traits.trueColor.isByACI());
}

TEST(WorldDraw, TextKeepsItsStyleAndTheTraitsSetBeforeIt) {
    vqgitest::Label label(AcGePoint3d(1, 2, 3), AcGeVector3d::kYAxis, L"KL1 300×600");
    label.setColorIndex(5);
    GiRecorder recorder;
    recorder.drawEntity(&label);
    ASSERT_EQ(recorder.primitives().size(), 1u);
    const Primitive& text = recorder.primitives()[0];
    EXPECT_EQ(text.kind, PrimitiveKind::kText);
    EXPECT_EQ(text.text, L"KL1 300×600");
    EXPECT_EQ(text.position, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(text.direction, AcGeVector3d::kYAxis);
    EXPECT_EQ(text.style.size, 2.5);
    EXPECT_EQ(text.style.fileName, L"txt.shx");
    EXPECT_EQ(text.style.bigFontFileName, L"gbcbig.shx");
    EXPECT_EQ(text.traits.color, 1);  // set by the label over the entity's 5
    EXPECT_EQ(text.traits.marker, 7);

    // The next entity starts from its own traits again.
    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
    recorder.drawEntity(&circle);
    // The circle sets neither colour nor marker, so a 1 or a 7 here would mean the label's traits
    // had leaked into the next entity.
    EXPECT_EQ(recorder.primitives()[1].traits.color, 256);
    EXPECT_EQ(recorder.primitives()[1].traits.marker, 0);
}

TEST(WorldDraw, PlinePrimitiveTakesTheAskedSegments) {
    struct Case {
        unsigned from;
        unsigned count;
        bool closed;
        std::size_t points;
        bool recordedClosed;
    };
    // Segment n runs from vertex n to the next one, so k segments give k + 1 points. A count of 0
    // means all segments from the start index on. Only the whole ring is recorded as closed, and
    // its 4 segments need just 4 points because the last returns to the first. In the last case
    // the open polyline has segments 0 to 2, so asking for five from 2 yields one segment and two
    // points.
    const Case cases[] = {
        {0, 0, true, 4, true},    // the whole ring
        {0, 0, false, 4, false},  // the whole open polyline: three segments
        {1, 2, true, 3, false},   // segments 1 and 2
        {3, 1, true, 2, false},   // the closing segment: last vertex back to the first
        {2, 5, false, 2, false},  // more than there are: what is left
    };
    for (const Case& c : cases) {
        // A new entity for each case keeps the viewport draw count at exactly one.
        vqgitest::PlineRun run(c.from, c.count);
        AcDbPolyline& polyline = run.polyline();
        polyline.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
        polyline.addVertexAt(1, AcGePoint2d(4, 0));
        polyline.addVertexAt(2, AcGePoint2d(4, 4));
        polyline.addVertexAt(3, AcGePoint2d(0, 4));
        polyline.setClosed(c.closed);
        polyline.setWidthsAt(1, 0.25, 0.5);
        GiRecorder recorder;
        recorder.drawEntity(&run);
        ASSERT_EQ(recorder.primitives().size(), 1u);
        const Primitive& pline = recorder.primitives()[0];
        EXPECT_EQ(pline.kind, PrimitiveKind::kPline);
        EXPECT_EQ(pline.points.size(), c.points) << c.from << "+" << c.count;
        EXPECT_EQ(pline.closed, c.recordedClosed) << c.from << "+" << c.count;
        EXPECT_EQ(run.viewportDraws, 1);  // the world draw asked for it
    }
}

TEST(WorldDraw, ColourIndexAndTrueColourAreOneSetting) {
    GiRecorder recorder;
    AcGiSubEntityTraits& traits = recorder.traits();
    traits.setTrueColor(AcCmEntityColor(255, 0, 0));
    EXPECT_EQ(traits.color(), 1);  // the nearest index
    // Setting an index replaces the earlier RGB value, so the two getters cannot disagree.
    traits.setColor(3);
    EXPECT_TRUE(traits.trueColor().isByACI());
    EXPECT_EQ(traits.trueColor().colorIndex(), 3);
}

TEST(WorldDraw, AFailingPrimitiveThrows) {
    GiRecorder recorder;
    // Only the chosen kind fails. The text that throws leaves nothing in the list, and the
    // recorder can go on drawing, so the circle is the one primitive at the end.
    recorder.failOn(PrimitiveKind::kText);
    vqgitest::Label label(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, L"x");
    EXPECT_THROW(recorder.drawEntity(&label), vqgi::DrawFailure);
    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
    recorder.drawEntity(&circle);
    EXPECT_EQ(recorder.primitives().size(), 1u);
}

}  // namespace
