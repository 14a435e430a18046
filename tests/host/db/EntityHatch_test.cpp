/*
 * Checks hatches from boundary loops to drawn output: loops are appended, a pattern is chosen,
 * evaluateHatch computes the line segments, and the tests compare their count and total length
 * with hand-worked figures. After a change of style or pattern the tests call evaluateHatch again
 * before they read the lines. Other tests cover refused input, drawing through a recorder,
 * transforming, and filing, including a DXF boundary made of separate edges.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/db/entities/AcDbHatch.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbMemoryDxfFiler.h"
#include "host/gi/GiRecorder.h"
#include "tests/host/db/EntityTestSupport.h"

namespace {

using enttest::kPi;
using enttest::kTol;
using enttest::Near;

// A loop closed by repeating its first point, one bulge per point.
void appendLoop(AcDbHatch& hatch, std::int32_t type,
                std::initializer_list<std::pair<AcGePoint2d, double>> points) {
    // Vertices and bulges grow in step: bulge i shapes the segment from vertex i to the next one.
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    for (const auto& p : points) {
        vertices.append(p.first);
        bulges.append(p.second);
    }
    ASSERT_EQ(hatch.appendLoop(type, vertices, bulges), Acad::eOk);
}

void square(AcDbHatch& hatch, double x0, double y0, double side, std::int32_t type) {
    appendLoop(hatch, type,
               {{{x0, y0}, 0},
                {{x0 + side, y0}, 0},
                {{x0 + side, y0 + side}, 0},
                {{x0, y0 + side}, 0},
                {{x0, y0}, 0}});
}

// The total length of the evaluated lines.
double lineLength(const AcDbHatch& hatch) {
    double total = 0.0;
    for (int i = 0; i < hatch.numHatchLines(); ++i) {
        AcGePoint2d a, b;
        // EXPECT is used since ASSERT needs a function that returns void.
        EXPECT_EQ(hatch.getHatchLineDataAt(i, a, b), Acad::eOk);
        total += a.distanceTo(b);
    }
    return total;
}

TEST(EntityHatch, UserDefinedLinesFillTheOutlineAndSkipTheIsland) {
    AcDbHatch hatch;
    ASSERT_EQ(hatch.setPattern(AcDbHatch::kUserDefined, L"_USER"), Acad::eOk);
    ASSERT_EQ(hatch.setPatternSpace(1.0), Acad::eOk);
    // The half-unit offset keeps lines at whole y away from the edges: the outline spans 0.5 to
    // 10.5 and the island 3.5 to 7.5.
    square(hatch, 0.5, 0.5, 10, AcDbHatch::kExternal);
    square(hatch, 3.5, 3.5, 4, AcDbHatch::kDefault);
    ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
    // Horizontal lines at y = 1 … 10; the four at y = 4 … 7 are cut by the island.
    EXPECT_EQ(hatch.numHatchLines(), 10 + 4);
    // Ten lines of length 10, less 4 on each of the four that cross the island: 84.
    EXPECT_NEAR(lineLength(hatch), 10 * 10 - 4 * 4, 1e-9);
    double area = 0;
    ASSERT_EQ(hatch.getArea(area), Acad::eOk);
    EXPECT_NEAR(area, 100 - 16, kTol);

    // The ignore style hatches over the island.
    ASSERT_EQ(hatch.setHatchStyle(AcDbHatch::kIgnore), Acad::eOk);
    ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
    EXPECT_EQ(hatch.numHatchLines(), 10);
    EXPECT_NEAR(lineLength(hatch), 100, 1e-9);

    // Crossed lines double the length.
    ASSERT_EQ(hatch.setPatternDouble(true), Acad::eOk);
    ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
    // The second set runs at right angles to the first and, the outline being square, adds another
    // ten lines of length 10.
    EXPECT_NEAR(lineLength(hatch), 200, 1e-9);
}

TEST(EntityHatch, BulgedLoopsAndPredefinedPatterns) {
    // A half disc of radius 10.5 over the chord from (−10.5, 0) to (10.5, 0).
    AcDbHatch hatch;
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle, running
    // counter-clockwise from (10.5, 0) over the top to (-10.5, 0).
    appendLoop(hatch, AcDbHatch::kExternal, {{{-10.5, 0}, 0}, {{10.5, 0}, 1}, {{-10.5, 0}, 0}});
    double area = 0;
    ASSERT_EQ(hatch.getArea(area), Acad::eOk);
    EXPECT_NEAR(area, kPi * 10.5 * 10.5 / 2, kTol);
    ASSERT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, L"LINE"), Acad::eOk);
    // This scale brings the LINE pattern to a spacing of one unit, so its lines fall on whole y.
    ASSERT_EQ(hatch.setPatternScale(1.0 / 3.175), Acad::eOk);
    ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
    // Lines at y = 0 (the chord itself counts), 1, …, 10: each spans 2·√(10.5² − y²).
    ASSERT_EQ(hatch.numHatchLines(), 11);
    double expected = 0;
    // For example, y = 0 gives 21 and y = 10 gives 2 * sqrt(10.25), about 6.4.
    for (int y = 0; y <= 10; ++y) expected += 2 * std::sqrt(10.5 * 10.5 - y * y);
    EXPECT_NEAR(lineLength(hatch), expected, 0.05) << "arcs are drawn as fine chords";
    for (int i = 0; i < hatch.numHatchLines(); ++i) {
        AcGePoint2d a, b;
        hatch.getHatchLineDataAt(i, a, b);
        // A chord lies inside its arc, so a line end may fall slightly short of the radius but not
        // beyond it; hence a loose bound and a strict one.
        EXPECT_NEAR(a.distanceTo(AcGePoint2d(0, 0)), 10.5, 0.01);
        EXPECT_LE(a.distanceTo(AcGePoint2d(0, 0)), 10.5 + kTol) << "ends lie on or inside the arc";
    }

    ASSERT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, L"SOLID"), Acad::eOk);
    EXPECT_TRUE(hatch.isSolidFill());
    ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
    EXPECT_EQ(hatch.numHatchLines(), 0);
    // An unknown name is accepted by setPattern, and evaluation then succeeds with no lines.
    ASSERT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, L"NO_SUCH_PATTERN"), Acad::eOk);
    EXPECT_STREQ(hatch.patternName(), L"NO_SUCH_PATTERN") << "a name is kept as given";
    ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
    EXPECT_EQ(hatch.numHatchLines(), 0);
}

TEST(EntityHatch, BadLoopsAndIndicesAreRefused) {
    AcDbHatch hatch;
    AcGePoint2dArray one;
    one.append(AcGePoint2d(0, 0));
    AcGeDoubleArray none;
    EXPECT_EQ(hatch.appendLoop(AcDbHatch::kExternal, one, none), Acad::eInvalidInput);
    one.append(AcGePoint2d(1, 0));
    AcGeDoubleArray three;
    three.append(0);
    three.append(0);
    three.append(0);
    EXPECT_EQ(hatch.appendLoop(AcDbHatch::kExternal, one, three), Acad::eInvalidInput);
    EXPECT_EQ(hatch.numLoops(), 0);
    std::int32_t type = 0;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    EXPECT_EQ(hatch.getLoopAt(0, type, vertices, bulges), Acad::eInvalidIndex);
    EXPECT_EQ(hatch.removeLoopAt(-1), Acad::eInvalidIndex);
    AcGePoint2d a, b;
    // Nothing has been evaluated yet, so even index 0 is out of range.
    EXPECT_EQ(hatch.getHatchLineDataAt(0, a, b), Acad::eInvalidIndex);
    EXPECT_EQ(hatch.setPatternScale(0.0), Acad::eInvalidInput);
    // A pattern far too dense for its outline.
    square(hatch, 0, 0, 1e6, AcDbHatch::kExternal);
    ASSERT_EQ(hatch.setPattern(AcDbHatch::kUserDefined, L"_USER"), Acad::eOk);
    // A side of 1e6 at a spacing of 1e-3 would need about 1e9 lines; evaluation reports an error
    // and leaves no lines behind.
    ASSERT_EQ(hatch.setPatternSpace(1e-3), Acad::eOk);
    EXPECT_EQ(hatch.evaluateHatch(), Acad::eInvalidInput);
    EXPECT_EQ(hatch.numHatchLines(), 0);
}

TEST(EntityHatch, WorldDrawFillsOrDrawsLines) {
    AcDbHatch hatch;
    square(hatch, 0.5, 0.5, 2, AcDbHatch::kExternal);
    ASSERT_EQ(hatch.setElevation(3.0), Acad::eOk);
    vqgi::GiRecorder recorder;
    // No pattern has been set, so this draws the new hatch's own default, a solid fill.
    recorder.drawDrawable(&hatch);
    ASSERT_EQ(recorder.primitives().size(), 1u) << "a solid fill: one filled outline";
    const vqgi::Primitive& fill = recorder.primitives()[0];
    EXPECT_EQ(fill.traits.fill, kAcGiFillAlways);
    EXPECT_EQ(fill.points.front().z, 3.0);
    EXPECT_EQ(recorder.traits().fillType(), kAcGiFillNever) << "the fill trait is restored";

    recorder.clear();
    // No spacing is set here, so the default of one unit applies: the outline from 0.5 to 2.5
    // takes lines at y = 1 and 2.
    ASSERT_EQ(hatch.setPattern(AcDbHatch::kUserDefined, L"_USER"), Acad::eOk);
    recorder.drawDrawable(&hatch);
    ASSERT_EQ(recorder.primitives().size(), 2u) << "lines at y = 1 and 2, computed to draw";
    EXPECT_EQ(hatch.numHatchLines(), 0) << "drawing leaves the hatch unevaluated";
    EXPECT_TRUE(Near(recorder.primitives()[0].points[0], AcGePoint3d(0.5, 1, 3)));
    EXPECT_TRUE(Near(recorder.primitives()[0].points[1], AcGePoint3d(2.5, 1, 3)));
}

TEST(EntityHatch, TransformAndFiling) {
    AcDbHatch hatch;
    square(hatch, 0, 0, 2, AcDbHatch::kExternal);
    // Two half circles make a full circle of radius 0.5 about (1, 1). The first point is not
    // repeated, so the second bulge shapes the closing segment.
    appendLoop(hatch, AcDbHatch::kDefault, {{{0.5, 1}, 1}, {{1.5, 1}, 1}});
    ASSERT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, L"ANSI31"), Acad::eOk);
    ASSERT_EQ(hatch.setPatternScale(0.1), Acad::eOk);
    // The right-hand factor acts first: the square from 0 to 2 grows to 0 to 4, then turns by 90
    // degrees into x from -4 to 0 and y from 0 to 4. The pattern scale doubles with it, from 0.1
    // to 0.2.
    ASSERT_EQ(hatch.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis) *
                                AcGeMatrix3d::scaling(2.0)),
              Acad::eOk);
    EXPECT_NEAR(hatch.patternAngle(), kPi / 2, kTol);
    EXPECT_NEAR(hatch.patternScale(), 0.2, kTol);
    AcDbExtents box;
    ASSERT_EQ(hatch.getGeomExtents(box), Acad::eOk);
    EXPECT_TRUE(Near(box.minPoint(), AcGePoint3d(-4, 0, 0)));
    EXPECT_TRUE(Near(box.maxPoint(), AcGePoint3d(0, 4, 0)));

    std::unique_ptr<AcDbHatch> copy(AcDbHatch::cast(hatch.clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->numLoops(), 2);
    EXPECT_STREQ(copy->patternName(), L"ANSI31");
    double a1 = 0, a2 = 0;
    hatch.getArea(a1);
    copy->getArea(a2);
    // A clone must match exactly, while the DXF copy further down is allowed kTol.
    EXPECT_EQ(a1, a2);

    AcDbMemoryDxfFiler dxf;
    ASSERT_EQ(hatch.dxfOutFields(&dxf), Acad::eOk);
    dxf.rewind();
    AcDbHatch read;
    ASSERT_EQ(read.dxfInFields(&dxf), Acad::eOk) << dxf.errorMessage();
    EXPECT_EQ(read.numLoops(), 2);
    EXPECT_NEAR(read.patternAngle(), kPi / 2, kTol);
    EXPECT_NEAR(read.patternScale(), 0.2, kTol);
    read.getArea(a2);
    EXPECT_NEAR(a1, a2, kTol);
    ASSERT_EQ(read.evaluateHatch(), Acad::eOk);
    ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
    // Both are evaluated afresh, so equal counts mean that loops, pattern, angle and scale work
    // together after the read as before it.
    EXPECT_EQ(read.numHatchLines(), hatch.numHatchLines());
}

TEST(EntityHatch, DxfEdgeBoundariesOfOtherPrograms) {
    // A boundary of two edges, a line and a counter-clockwise half circle, as other
    // programs write it.
    AcDbHatch source;
    AcDbMemoryDxfFiler head;
    // The qualified call bypasses AcDbHatch's own output and writes the common entity items alone;
    // the hatch section is then put together by hand.
    ASSERT_EQ(source.AcDbEntity::dxfOutFields(&head), Acad::eOk);
    AcDbMemoryDxfFiler dxf;
    for (const resbuf* item : head.items()) dxf.writeResBuf(*item);
    dxf.writeString(100, L"AcDbHatch");
    dxf.writePoint3d(10, AcGePoint3d(0, 0, 0));
    dxf.writeVector3d(210, AcGeVector3d::kZAxis);
    dxf.writeString(2, L"SOLID");
    dxf.writeInt16(70, 1);
    dxf.writeInt16(71, 0);
    dxf.writeInt32(91, 1);
    // The loop type lacks the polyline bit (2), so a count of edges follows in 93, here two.
    dxf.writeInt32(92, 1);
    dxf.writeInt32(93, 2);
    dxf.writeInt16(72, 1);
    dxf.writePoint2d(10, AcGePoint2d(-1, 0));
    dxf.writePoint2d(11, AcGePoint2d(1, 0));
    // The arc runs from 0 to 180 degrees about the origin, from (1, 0) back to (-1, 0), and so
    // closes the line edge.
    dxf.writeInt16(72, 2);
    dxf.writePoint2d(10, AcGePoint2d(0, 0));
    dxf.writeDouble(40, 1.0);
    dxf.writeDouble(50, 0.0);
    dxf.writeDouble(51, 180.0);
    dxf.writeInt16(73, 1);
    // Counts of source objects and seed points larger than what follows them end where
    // their items end.
    dxf.writeInt32(97, 2147483647);
    dxf.writeInt16(75, 0);
    dxf.writeInt16(76, 1);
    dxf.writeInt32(98, 2147483647);
    dxf.rewind();
    AcDbHatch read;
    ASSERT_EQ(read.dxfInFields(&dxf), Acad::eOk) << dxf.errorMessage();
    double area = 0;
    ASSERT_EQ(read.getArea(area), Acad::eOk);
    EXPECT_NEAR(area, kPi / 2, 1e-9);

    // The same, cut after the arc's end angle: its direction flag is missing.
    AcDbMemoryDxfFiler cut;
    // The list from items() stays whole however far the filer has been read, so the stream
    // consumed above can still be copied.
    for (const resbuf* item : dxf.items()) {
        cut.writeResBuf(*item);
        if (item->restype == 51) break;
    }
    cut.rewind();
    AcDbHatch refused;
    EXPECT_EQ(refused.dxfInFields(&cut), Acad::eBadDxfSequence) << "a stream cut inside a loop";
    EXPECT_EQ(refused.numLoops(), 0);
}

}  // namespace
