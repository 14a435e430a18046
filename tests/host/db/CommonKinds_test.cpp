/*
 * Runs the drawing entities through filing, geometry, transforms and drawing, with the sample
 * makers feeding most of the tests that loop over kinds. A sample is written to a memory filer,
 * read into a blank object of the same class or cloned, and the two sides are compared as bytes or
 * as DXF items. Geometry tests compare with world points worked out by hand, and drawing tests
 * read the primitives a GiRecorder collected. The block reference tests share a fixture whose
 * database holds block B. A memory filer that was written must be rewound before it is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbIdMapping.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbMemoryDxfFiler.h"
#include "host/db/entities/AcDb2dPolyline.h"
#include "host/db/entities/AcDb3dPolyline.h"
#include "host/db/entities/AcDbBlockReference.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbMText.h"
#include "host/db/entities/AcDbPoint.h"
#include "host/db/entities/AcDbSolid.h"
#include "host/db/entities/AcDbText.h"
#include "host/db/entities/MTextContents.h"
#include "host/gi/GiRecorder.h"
#include "host/rx/AcRxClass.h"
#include "tests/host/db/EntityTestSupport.h"

namespace {

using enttest::kPi;
using enttest::Near;

// The fields get values that differ from one another, so a field that is lost or swapped in filing
// changes the bytes. The flipped normal does not alter the position: the transform test expects
// the world point (1, 2, 3) moved as it stands.
std::unique_ptr<AcDbEntity> SamplePoint() {
    auto point = std::make_unique<AcDbPoint>(AcGePoint3d(1, 2, 3));
    point->setThickness(0.5);
    point->setNormal(AcGeVector3d(0, 0, -1));
    point->setEcsRotation(0.25);
    return point;
}

// The third and fourth corners run crosswise, as is usual for a SOLID: (0,0), (4,0), (0,3), (4,3).
// Index 3 is therefore the corner opposite index 0, which the transform test follows. The four
// corners share z = 2, so the figure is flat and has an elevation to keep.
std::unique_ptr<AcDbEntity> SampleSolid() {
    auto solid = std::make_unique<AcDbSolid>(AcGePoint3d(0, 0, 2), AcGePoint3d(4, 0, 2),
                                             AcGePoint3d(0, 3, 2), AcGePoint3d(4, 3, 2));
    solid->setThickness(1.5);
    return solid;
}

// The constructor takes position, string, height and rotation in radians. The drawing test relies
// on these numbers: size 2.5, width factor 0.8 and a direction of (cos 0.5, sin 0.5). The
// characters outside ASCII show that wide text survives filing.
std::unique_ptr<AcDbEntity> SampleText() {
    auto text = std::make_unique<AcDbText>(AcGePoint3d(10, 20, 0), L"钢筋 B12", 2.5, 0.5);
    text->setWidthFactor(0.8);
    text->setOblique(0.2);
    text->setHorizontalMode(AcDb::kTextCenter);
    // Position and alignment point stay two separate points, (10, 20) and (12, 21). The transform
    // test expects both to move and the drawing test expects the text at the position, so neither
    // may be derived from the other when these modes are set.
    text->setVerticalMode(AcDb::kTextTop);
    text->setAlignmentPoint(AcGePoint3d(12, 21, 0));
    text->mirrorInX(true);
    return text;
}

std::unique_ptr<AcDbEntity> SampleMText() {
    auto mtext = std::make_unique<AcDbMText>();
    // Longer than one chunk of a drawing file, with format codes.
    std::wstring contents = L"{\\fSimSun|b1;梁}\\P";
    // The opening part has 17 characters and each pass adds 10, so the contents come to 17 + 600 =
    // 617 characters. Cut at 250, that is two full chunks and a rest of 117, which is why the
    // chunk test asks for at least two.
    for (int i = 0; i < 60; ++i) contents += L"\\H2.5;row ";
    mtext->setContents(contents.c_str());
    mtext->setLocation(AcGePoint3d(5, 6, 0));
    mtext->setTextHeight(3.0);
    mtext->setWidth(120.0);
    mtext->setAttachment(AcDbMText::kMiddleCenter);
    mtext->setRotation(0.75);
    mtext->setLineSpacingFactor(1.5);
    return mtext;
}

// A triangle whose first side is an arc, given in object coordinates. The polyline tests depend on
// its numbers: with the normal −Z and the elevation 4, vertex (10, 10) comes out at (−10, 10, −4)
// in the world. Each new vertex is handed to the polyline and no pointer to it is kept here.
std::unique_ptr<AcDbEntity> Sample2dPolyline() {
    auto pline = std::make_unique<AcDb2dPolyline>();
    // The second argument is the bulge of the segment that starts at this vertex, so it bends the
    // side towards (10, 0). On the next vertex the bulge is 0 and the last two arguments are
    // widths.
    pline->appendVertex(new AcDb2dVertex(AcGePoint3d(0, 0, 0), 0.5));
    pline->appendVertex(new AcDb2dVertex(AcGePoint3d(10, 0, 0), 0.0, 0.25, 0.75));
    pline->appendVertex(new AcDb2dVertex(AcGePoint3d(10, 10, 0)));
    pline->setClosed(true);
    pline->setElevation(4.0);
    pline->setNormal(AcGeVector3d(0, 0, -1));
    pline->setDefaultWidths(0.1, 0.2);
    return pline;
}

// Two segments that are easy to measure: a flat one of length 5 (a 3-4-5 triangle) and an upright
// one of length 12. The second leaves the plane of the first, so code that drops z gives a wrong
// length.
std::unique_ptr<AcDbEntity> Sample3dPolyline() {
    auto pline = std::make_unique<AcDb3dPolyline>();
    pline->appendVertex(new AcDb3dPolylineVertex(AcGePoint3d(0, 0, 0)));
    pline->appendVertex(new AcDb3dPolylineVertex(AcGePoint3d(3, 4, 0)));
    pline->appendVertex(new AcDb3dPolylineVertex(AcGePoint3d(3, 4, 12)));
    return pline;
}

// Pairs a DXF name with a maker. POLYLINE stands twice because the 2D and the 3D class share that
// name, so a blank object is made from the class and not from the name. A kind added here is taken
// up by the name, clone, DXF and truncation tests.
const struct {
    const wchar_t* dxfName;
    std::function<std::unique_ptr<AcDbEntity>()> make;
} kSamples[] = {
    {L"POINT", SamplePoint}, {L"SOLID", SampleSolid},         {L"TEXT", SampleText},
    {L"MTEXT", SampleMText}, {L"POLYLINE", Sample2dPolyline}, {L"POLYLINE", Sample3dPolyline},
};

// The bytes serve as a fingerprint of the filed fields: two entities count as equal when these
// match. The check is an EXPECT because a fatal ASSERT can't be used in a function that returns a
// value; after a failure the caller still gets whatever was written.
std::vector<std::uint8_t> DwgBytes(const AcDbEntity& entity) {
    AcDbMemoryDwgFiler filer;
    EXPECT_EQ(entity.dwgOutFields(&filer), Acad::eOk);
    return filer.bytes();
}

// Asks the runtime class of the entity for a new default object, so the caller needs no knowledge
// of the concrete type. The result belongs to the caller through the unique_ptr.
std::unique_ptr<AcDbEntity> BlankOfSameClass(const AcDbEntity& entity) {
    return std::unique_ptr<AcDbEntity>(AcDbEntity::cast(entity.isA()->create()));
}

TEST(CommonKinds, RegisteredUnderTheirDxfNames) {
    for (const auto& sample : kSamples)
        EXPECT_STREQ(sample.make()->isA()->dxfName(), sample.dxfName);
}

// Vertices are filed with their polyline, so a clone (through the DWG filer) carries them.
TEST(CommonKinds, CloneAndDwgRoundTripKeepEveryField) {
    for (const auto& sample : kSamples) {
        const auto entity = sample.make();
        // The clone comes back as a raw pointer to a general object. The cast narrows it and the
        // unique_ptr takes ownership, so it is freed even when a later check fails.
        std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(entity->clone()));
        ASSERT_NE(copy, nullptr) << sample.dxfName;
        EXPECT_EQ(DwgBytes(*copy), DwgBytes(*entity)) << sample.dxfName;
    }
}

// Checks reading by writing again: sample to items, items to a blank entity, blank entity to a
// second list of items. A field that the reader skips keeps its default in the blank entity and
// shows up as a different or absent item in the second list.
TEST(CommonKinds, DxfRoundTripKeepsEveryField) {
    for (const auto& sample : kSamples) {
        const auto entity = sample.make();
        AcDbMemoryDxfFiler written;
        ASSERT_EQ(entity->dxfOutFields(&written), Acad::eOk);
        // The same filer is written and then read, so its position has to return to the first
        // item. Reading leaves the items in place, and they are compared further down.
        written.rewind();
        const auto read = BlankOfSameClass(*entity);
        ASSERT_EQ(read->dxfInFields(&written), Acad::eOk)
            << CString(sample.dxfName).ToUtf8() << ": " << CString(written.errorMessage()).ToUtf8();
        AcDbMemoryDxfFiler rewritten;
        ASSERT_EQ(read->dxfOutFields(&rewritten), Acad::eOk);
        // This has to be fatal: the loop below uses one index for both lists and would run past
        // the end of a shorter second list.
        ASSERT_EQ(written.items().size(), rewritten.items().size());
        for (std::size_t i = 0; i < written.items().size(); ++i) {
            EXPECT_TRUE(vqdb::EqualResBufLists(written.items()[i], rewritten.items()[i]) ||
                        std::fabs(written.items()[i]->resval.rreal -
                                  rewritten.items()[i]->resval.rreal) < 1e-12)
                << CString(sample.dxfName).ToUtf8() << " item " << i;
        }
    }
}

TEST(CommonKinds, ParagraphTextKeepsItsFormatCodesAcrossChunks) {
    const auto mtext = SampleMText();
    AcDbMemoryDxfFiler written;
    ASSERT_EQ(mtext->dxfOutFields(&written), Acad::eOk);
    int chunks = 0;
    // Group 3 carries the leading chunks of the contents and group 1 the last one, so the group 3
    // items tell how often the text was cut.
    for (const resbuf* item : written.items()) chunks += item->restype == 3 ? 1 : 0;
    EXPECT_GE(chunks, 2) << "contents of more than 250 characters are cut into chunks";
    written.rewind();
    AcDbMText read;
    ASSERT_EQ(read.dxfInFields(&written), Acad::eOk);
    // The whole string is compared, so a chunk that is lost, doubled or joined in the wrong order
    // fails, even where a cut falls inside a format code.
    EXPECT_EQ(read.contents(), AcDbMText::cast(mtext.get())->contents());
}

// A paragraph text read with its direction as a rotation angle (group 50) is written back
// with an angle (that follows its transforms), one read with a direction vector (group 11)
// with a vector.
TEST(CommonKinds, ParagraphTextDirectionInTheFormItWasRead) {
    const struct {
        // The group that the entity is given and that must come back, followed by the group that
        // must not appear in the output.
        int code;
        int absent;
    } cases[] = {{50, 11}, {11, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The items are put in by hand in the order a file has them: the marker of the base class
        // with its layer, then the marker of the derived class with its own groups.
        AcDbMemoryDxfFiler in;
        in.writeString(100, L"AcDbEntity");
        in.writeString(8, L"0");
        in.writeString(100, L"AcDbMText");
        in.writePoint3d(10, AcGePoint3d(100, 200, 0));
        in.writeDouble(40, 2.5);
        in.writeString(1, L"5000");
        // Both branches describe the same direction of 30 degrees. Group 50 holds it in degrees,
        // group 11 as the unit vector (0.866, 0.5, 0).
        if (c.code == 50) {
            in.writeDouble(50, 30.0);
        } else {
            in.writeVector3d(11, AcGeVector3d(std::cos(M_PI / 6), std::sin(M_PI / 6), 0));
        }
        in.rewind();
        AcDbMText text;
        ASSERT_EQ(text.dxfInFields(&in), Acad::eOk);
        // A quarter turn about Z brings 30 degrees to 120. This shows that the value written is
        // the current direction and not a stored copy of what was read.
        ASSERT_EQ(text.transformBy(
                      AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin)),
                  Acad::eOk);
        AcDbMemoryDxfFiler out;
        ASSERT_EQ(text.dxfOutFields(&out), Acad::eOk);
        // Without this flag a writer that leaves out the direction altogether would pass, since
        // the checks in the loop run just for items that exist.
        bool found = false;
        for (const resbuf* item : out.items()) {
            EXPECT_NE(item->restype, c.absent);
            if (item->restype != c.code) continue;
            found = true;
            if (c.code == 50) {
                EXPECT_NEAR(item->resval.rreal, 120.0, 1e-9);
            } else {
                // The direction at 120 degrees is (−0.5, 0.866), so a wrong quadrant would show in
                // the sign of x.
                EXPECT_NEAR(item->resval.rpoint[0], std::cos(2 * M_PI / 3), 1e-12);
                EXPECT_NEAR(item->resval.rpoint[1], std::sin(2 * M_PI / 3), 1e-12);
            }
        }
        EXPECT_TRUE(found);
    }
}

// Each row gives raw contents and the lines expected after the codes are removed. Codes with an
// argument go up to their semicolon, so \H2.5x; and \C1; vanish, while \L and \l have none.
// Stacked text joins its parts with a slash for both ^ and #. Two paragraph breaks in a row give
// an empty line between. A lone backslash at the end is kept, and a font code without a semicolon
// swallows the rest, leaving one empty line.
TEST(CommonKinds, PlainLinesOfParagraphContents) {
    const struct {
        const wchar_t* contents;
        std::vector<std::wstring> lines;
    } cases[] = {
        {L"plain", {L"plain"}},
        {L"{\\fArial|b1|i0;Bold} text\\Pnext", {L"Bold text", L"next"}},
        {L"\\H2.5x;\\C1;red\\~word", {L"red word"}},
        {L"\\S1^2; and \\S3#4;", {L"1/2 and 3/4"}},
        {L"\\Lunder\\l \\\\ \\{braces\\}", {L"under \\ {braces}"}},
        {L"梁\\P\\P柱", {L"梁", L"", L"柱"}},
        {L"trailing\\", {L"trailing\\"}},
        {L"\\fcut short", {L""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vqdb::mtextPlainLines(c.contents), c.lines) << CString(c.contents).ToUtf8();
}

// Two ways for DXF input to fail, with two error codes. A value outside its range gives
// eInvalidInput along with a message, and items that don't follow the expected subclass markers
// give eBadDxfSequence.
TEST(CommonKinds, BadDxfIsRefusedAndLeavesTheEntity) {
    AcDbText text(AcGePoint3d(1, 1, 0), L"keep", 2.0);
    AcDbMemoryDxfFiler bad;
    bad.writeString(100, L"AcDbEntity");
    bad.writeString(8, L"0");
    bad.writeString(100, L"AcDbText");
    bad.writePoint3d(10, AcGePoint3d(5, 5, 0));
    // A text height can't be negative. The point before it and the string after it are well
    // formed, so this group is the cause of the refusal.
    bad.writeDouble(40, -1.0);
    bad.writeString(1, L"changed");
    bad.rewind();
    EXPECT_EQ(text.dxfInFields(&bad), Acad::eInvalidInput);
    EXPECT_STREQ(text.textStringConst(), L"keep");
    EXPECT_NE(std::wstring(bad.errorMessage()), L"");

    AcDbSolid solid;
    AcDbMemoryDxfFiler noMarker;
    noMarker.writeString(100, L"AcDbEntity");
    noMarker.writeString(8, L"0");
    // A geometry group arrives where the marker of the solid's own class is due.
    noMarker.writePoint3d(10, AcGePoint3d(5, 5, 0));
    noMarker.rewind();
    EXPECT_EQ(solid.dxfInFields(&noMarker), Acad::eBadDxfSequence);
}

TEST(CommonKinds, TruncatedDwgStreamsAreRefused) {
    for (const auto& sample : kSamples) {
        const auto entity = sample.make();
        const std::vector<std::uint8_t> bytes = DwgBytes(*entity);
        // One cut falls in the middle of the data, the other takes away just the last byte. The
        // second needs the reader to report the state of the filer after its final read, since the
        // fields before it arrive whole.
        for (std::size_t cut : {bytes.size() / 2, bytes.size() - 1}) {
            AcDbMemoryDwgFiler truncated;
            truncated.setBytes(bytes.data(), cut);
            // A fresh target for each cut keeps what a failed read may have left behind out of the
            // next one.
            const auto target = BlankOfSameClass(*entity);
            EXPECT_NE(target->dwgInFields(&truncated), Acad::eOk)
                << CString(sample.dxfName).ToUtf8();
        }
    }
}

// ---- Geometry ------------------------------------------------------------------------------

TEST(CommonKinds, ObjectCoordinatesOfAMirroredNormal) {
    // Seen from below (normal −Z) the object X axis is world −X.
    const auto pline = Sample2dPolyline();
    const auto* polyline = AcDb2dPolyline::cast(pline.get());
    // Vertex 1 is stored as (10, 0) at elevation 4. The normal −Z turns X round and keeps Y, and
    // the elevation is measured along the normal, which gives (−10, 0, −4).
    AcGePoint3d corner;
    ASSERT_EQ(polyline->vertexPosition(1, corner), Acad::eOk);
    EXPECT_TRUE(Near(corner, AcGePoint3d(-10, 0, -4)));

    AcDbSolid solid;
    solid.setNormal(AcGeVector3d(0, 0, -1));
    // Points go in and come out in world coordinates although the normal is −Z, so the two
    // conversions must undo each other. The normal is set first, because it fixes the system into
    // which the point is converted.
    solid.setPointAt(2, AcGePoint3d(-3, 7, 1));
    AcGePoint3d back;
    solid.getPointAt(2, back);
    EXPECT_TRUE(Near(back, AcGePoint3d(-3, 7, 1)));
}

// A polyline's parameter counts its vertices: whole numbers fall on vertices and fractions on the
// segment after them. The closed triangle runs from 0 to 3, the open 3D polyline with three
// vertices from 0 to 2.
TEST(CommonKinds, PolylinesAreCurvesWithVertexParameters) {
    const auto pline = Sample2dPolyline();
    const auto* curve = AcDbCurve::cast(pline.get());
    double endParam = 0.0;
    ASSERT_EQ(curve->getEndParam(endParam), Acad::eOk);
    EXPECT_EQ(endParam, 3.0) << "closed: one segment per vertex";
    AcGePoint3d atTwo;
    ASSERT_EQ(curve->getPointAtParam(2.0, atTwo), Acad::eOk);
    EXPECT_TRUE(Near(atTwo, AcGePoint3d(-10, 10, -4)));
    AcGePoint3d closest;
    // The query lies one unit outside the side x = −10 and four units above the plane z = −4. The
    // answer is its foot on that side, at the height of the curve and not of the query.
    ASSERT_EQ(curve->getClosestPointTo(AcGePoint3d(-11, 5, 0), closest), Acad::eOk);
    EXPECT_TRUE(Near(closest, AcGePoint3d(-10, 5, -4)));

    const auto pline3d = Sample3dPolyline();
    const auto* curve3d = AcDbCurve::cast(pline3d.get());
    double length = 0.0;
    ASSERT_EQ(curve3d->getEndParam(endParam), Acad::eOk);
    ASSERT_EQ(curve3d->getDistAtParam(endParam, length), Acad::eOk);
    EXPECT_NEAR(length, 5.0 + 12.0, 1e-12);
    double param = 0.0;
    // The point is halfway up the upright segment, which starts at vertex 1, so the parameter is 1
    // + 6/12 = 1.5.
    ASSERT_EQ(curve3d->getParamAtPoint(AcGePoint3d(3, 4, 6), param), Acad::eOk);
    EXPECT_NEAR(param, 1.5, 1e-12);
}

TEST(CommonKinds, PolylinesIntersectOtherCurves) {
    const auto pline3d = Sample3dPolyline();
    // Runs along X at y = 4, z = 6 and so crosses the upright segment, which stands at (3, 4) from
    // z = 0 to 12.
    AcDbLine across(AcGePoint3d(0, 4, 6), AcGePoint3d(6, 4, 6));
    AcGePoint3dArray points;
    ASSERT_EQ(pline3d->intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_TRUE(enttest::SamePoints(points, {AcGePoint3d(3, 4, 6)}));

    // The 2D polyline (a triangle seen from below) meets a vertical line through the middle
    // of its arc from (0,0) to (−10,0) (bulge 0.5: the arc dips 2.5 below the chord) and its
    // closing segment from (−10,10) back to (0,0).
    const auto pline = Sample2dPolyline();
    // Lies at z = −4, the world height of the polyline, since both must be in one plane to meet.
    AcDbLine vertical(AcGePoint3d(-5, -20, -4), AcGePoint3d(-5, 20, -4));
    // The array still holds the point of the first intersection, which would spoil the count
    // below.
    points.setLogicalLength(0);
    ASSERT_EQ(pline->intersectWith(&vertical, AcDb::kOnBothOperands, points), Acad::eOk);
    ASSERT_EQ(points.length(), 2);
    // The order in which the points are found is left open, so the y values are sorted before they
    // are compared. The sagitta is bulge times half the chord, 0.5 · 5 = 2.5, and the closing side
    // passes (−5, 5) at its middle.
    std::vector<double> ys = {points[0].y, points[1].y};
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[0], -2.5, 1e-9) << "sagitta of a bulge of 0.5 over a chord of 10";
    EXPECT_NEAR(ys[1], 5.0, 1e-9);
}

// Each transform moves the entity as it moves its points.
const struct {
    const char* name;
    // The kinds of map test different fields: scaling changes lengths such as a text height, and
    // the tilt takes Z to −Y, so a normal along Z has to leave that axis.
    AcGeMatrix3d transform;
} kTransforms[] = {
    {"moved", AcGeMatrix3d::translation(AcGeVector3d(5, -3, 2))},
    {"turned", AcGeMatrix3d::rotation(kPi / 3, AcGeVector3d::kZAxis, AcGePoint3d(1, 2, 0))},
    {"scaled", AcGeMatrix3d::scaling(2.5, AcGePoint3d(-1, 0, 0))},
    {"mirrored", AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis)},
    {"tilted", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kXAxis)},
};

// Takes fresh samples for each transform and compares their points with the transformed originals.
// This holds for kinds that store object coordinates too, since their accessors give world points.
TEST(CommonKinds, TransformsMoveThePointsOfTheEntity) {
    for (const auto& t : kTransforms) {
        auto point = SamplePoint();
        ASSERT_EQ(point->transformBy(t.transform), Acad::eOk);
        EXPECT_TRUE(
            Near(AcDbPoint::cast(point.get())->position(), t.transform * AcGePoint3d(1, 2, 3)))
            << t.name;

        auto solid = SampleSolid();
        ASSERT_EQ(solid->transformBy(t.transform), Acad::eOk);
        AcGePoint3d corner;
        AcDbSolid::cast(solid.get())->getPointAt(3, corner);
        EXPECT_TRUE(Near(corner, t.transform * AcGePoint3d(4, 3, 2))) << t.name;

        auto text = SampleText();
        ASSERT_EQ(text->transformBy(t.transform), Acad::eOk);
        const auto* moved = AcDbText::cast(text.get());
        EXPECT_TRUE(Near(moved->position(), t.transform * AcGePoint3d(10, 20, 0))) << t.name;
        EXPECT_TRUE(Near(moved->alignmentPoint(), t.transform * AcGePoint3d(12, 21, 0))) << t.name;
        // The length of the transformed unit X axis is the scale factor: 2.5 for the scaling, so
        // the height becomes 6.25, and 1 for the maps that keep lengths.
        const double scale = (t.transform * AcGeVector3d::kXAxis).length();
        EXPECT_NEAR(moved->height(), 2.5 * scale, 1e-12) << t.name;

        auto pline = Sample2dPolyline();
        AcGePoint3d before;
        // Read before the transform, because the polyline is changed in place.
        AcDb2dPolyline::cast(pline.get())->vertexPosition(2, before);
        ASSERT_EQ(pline->transformBy(t.transform), Acad::eOk);
        AcGePoint3d after;
        AcDb2dPolyline::cast(pline.get())->vertexPosition(2, after);
        EXPECT_TRUE(Near(after, t.transform * before)) << t.name;
        // Parameter 0.5 lies on the bulged first side. The vertices alone would not show an arc
        // that had turned over to the other side of its chord, which can happen when the bulge and
        // the new normal don't agree.
        AcGePoint3d mid, expected;
        AcDbCurve::cast(pline.get())->getPointAtParam(0.5, mid);
        AcDbCurve::cast(Sample2dPolyline().get())->getPointAtParam(0.5, expected);
        EXPECT_TRUE(Near(mid, t.transform * expected)) << t.name << ": the arc keeps its side";
    }
}

// A quarter turn about the origin takes the position (1, 0) to (0, 1) and adds the same angle to
// the rotation, which starts at 0.
TEST(CommonKinds, TextTurnsWithItsDirection) {
    AcDbText text(AcGePoint3d(1, 0, 0), L"t", 2.0);
    ASSERT_EQ(text.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis)), Acad::eOk);
    EXPECT_NEAR(text.rotation(), kPi / 2, 1e-12);
    EXPECT_TRUE(Near(text.position(), AcGePoint3d(0, 1, 0)));
}

// A single-line text gives one primitive, drawn at its position with height and width factor in
// the style. A paragraph gives one primitive per line with its format codes gone.
TEST(CommonKinds, TextsDrawTheirPlainTextAlongTheirDirection) {
    vqgi::GiRecorder recorder;
    const auto text = SampleText();
    recorder.drawEntity(text.get());
    ASSERT_EQ(recorder.primitives().size(), 1u);
    const vqgi::Primitive& line = recorder.primitives()[0];
    EXPECT_EQ(line.kind, vqgi::PrimitiveKind::kText);
    EXPECT_EQ(line.text, L"钢筋 B12");
    EXPECT_TRUE(Near(line.position, AcGePoint3d(10, 20, 0)));
    // Adding the direction to the origin makes a point of it, so that the tolerance of Near can be
    // used.
    EXPECT_TRUE(
        Near(AcGePoint3d::kOrigin + line.direction, AcGePoint3d(std::cos(0.5), std::sin(0.5), 0)));
    EXPECT_EQ(line.style.size, 2.5);
    EXPECT_EQ(line.style.xScale, 0.8);

    AcDbMText paragraph;
    paragraph.setContents(L"{\\fArial;A}\\PB");
    paragraph.setLocation(AcGePoint3d(0, 10, 0));
    paragraph.setTextHeight(2.0);
    // Drops the primitive of the first text, so that indexes 0 and 1 below belong to the
    // paragraph.
    recorder.clear();
    recorder.drawEntity(&paragraph);
    ASSERT_EQ(recorder.primitives().size(), 2u);
    EXPECT_EQ(recorder.primitives()[0].text, L"A");
    EXPECT_EQ(recorder.primitives()[1].text, L"B");
    // Top left: the first baseline one height below the location, the next a pitch lower.
    EXPECT_TRUE(Near(recorder.primitives()[0].position, AcGePoint3d(0, 8, 0)));
    // The pitch is 5/3 of the text height, here 3.33, which puts the second baseline at about y =
    // 4.67.
    EXPECT_TRUE(Near(recorder.primitives()[1].position, AcGePoint3d(0, 8 - 2.0 * 5.0 / 3.0, 0)));
}

// ---- Block references ----------------------------------------------------------------------

class BlockReferences : public ::testing::Test {
  protected:
    // A block "B" with its base point at (1, 1) holding a line from the base point 10 along X.
    void SetUp() override { m_block = addBlock(L"B", AcGePoint3d(1, 1, 0), {line()}); }

    // Gives a new line on each call, because a block takes over the entities that are added to it.
    static AcDbEntity* line() { return new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(11, 1, 0)); }

    // Makes a block from raw entities, which pass to the database on being appended. The name is
    // set before the record goes into the table, which files records by name. Appended entities
    // and the new record stay open until they are closed here, so that later tests can open them
    // by id.
    AcDbObjectId addBlock(const wchar_t* name, const AcGePoint3d& base,
                          std::initializer_list<AcDbEntity*> entities) {
        AcDbBlockTable* table = nullptr;
        EXPECT_EQ(m_db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbBlockTableRecord;
        record->setName(name);
        record->setOrigin(base);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, record), Acad::eOk);
        table->close();
        for (AcDbEntity* entity : entities) {
            EXPECT_EQ(record->appendAcDbEntity(entity), Acad::eOk);
            entity->close();
        }
        record->close();
        return id;
    }

    // Outlives the references that the tests make as local objects, since a test body's locals are
    // destroyed before the fixture's members.
    AcDbDatabase m_db;
    AcDbObjectId m_block;
};

TEST_F(BlockReferences, TransformOfTheBlockFollowsTheReference) {
    AcDbBlockReference reference(AcGePoint3d(100, 50, 0), m_block);
    reference.setRotation(kPi / 2);
    reference.setScaleFactors(AcGeVector3d(2, 2, 2));
    // The end of the line goes through base point, scale, turn and insertion in that order: (11,
    // 1) − (1, 1) = (10, 0), doubled (20, 0), turned (0, 20), placed (100, 70). Another order
    // gives another point.
    EXPECT_TRUE(Near(reference.blockTransform() * AcGePoint3d(11, 1, 0), AcGePoint3d(100, 70, 0)));
    AcDbExtents extents;
    ASSERT_EQ(reference.getGeomExtents(extents), Acad::eOk);
    EXPECT_TRUE(Near(extents.minPoint(), AcGePoint3d(100, 50, 0)));
    EXPECT_TRUE(Near(extents.maxPoint(), AcGePoint3d(100, 70, 0)));
}

// A reference stores position, scales, rotation and normal, not a matrix. After a transform these
// fields must be found anew so that together they give the product of the two matrices. Unequal
// scales, one of them negative, and a flipped normal make this the hard case.
TEST_F(BlockReferences, TransformByComposesWithTheBlockTransform) {
    for (const auto& t : kTransforms) {
        AcDbBlockReference reference(AcGePoint3d(3, 4, 0), m_block);
        reference.setRotation(0.3);
        reference.setScaleFactors(AcGeVector3d(2, -1.5, 1));
        reference.setNormal(AcGeVector3d(0, 0, -1));
        // Has to be worked out first, because transformBy changes the fields from which
        // blockTransform is built.
        const AcGeMatrix3d expected = t.transform * reference.blockTransform();
        ASSERT_EQ(reference.transformBy(t.transform), Acad::eOk) << t.name;
        EXPECT_TRUE(reference.blockTransform().isEqualTo(expected, AcGeTol())) << t.name;
    }
    AcDbBlockReference turned(AcGePoint3d(0, 0, 0), m_block);
    turned.setRotation(kPi / 4);
    AcGeMatrix3d stretch;
    // The matrix starts as the identity, so this stretches X alone. The axes of a block turned by
    // 45 degrees are then no longer at right angles, and scales with a rotation can't express
    // that.
    stretch.entry[0][0] = 3.0;
    EXPECT_EQ(turned.transformBy(stretch), Acad::eNotApplicable)
        << "a stretched turned block shears";
    EXPECT_NEAR(turned.rotation(), kPi / 4, 0.0) << "and stays as it was";
}

// The line of B is reached through two references. The inner one takes the base point (1, 1) to
// the origin, giving (0, 0) to (10, 0); the outer one scales by 3 and moves by 10, giving (10, 0)
// to (40, 0).
TEST_F(BlockReferences, WorldDrawDrawsTheBlockThroughTheTransformNestedToo) {
    const AcDbObjectId outer = addBlock(L"OUTER", AcGePoint3d(0, 0, 0),
                                        {new AcDbBlockReference(AcGePoint3d(0, 0, 0), m_block)});
    AcDbBlockReference reference(AcGePoint3d(10, 0, 0), outer);
    reference.setScaleFactors(AcGeVector3d(3, 3, 3));
    vqgi::GiRecorder recorder(&m_db);
    recorder.drawEntity(&reference);
    ASSERT_EQ(recorder.primitives().size(), 1u);
    const vqgi::Primitive& drawn = recorder.primitives().front();
    ASSERT_EQ(drawn.points.size(), 2u);
    EXPECT_TRUE(Near(drawn.points[0], AcGePoint3d(10, 0, 0)));
    EXPECT_TRUE(Near(drawn.points[1], AcGePoint3d(40, 0, 0)));
}

TEST_F(BlockReferences, ABlockHoldingItselfEndsDrawingAndExtents) {
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, m_block, AcDb::kForWrite), Acad::eOk);
    // Placed at the block's own base point, the inner reference has no net shift, so following it
    // further would give the same geometry again without end. Drawing and extents each have to
    // break the cycle themselves.
    auto* self = new AcDbBlockReference(AcGePoint3d(1, 1, 0), m_block);
    ASSERT_EQ(record->appendAcDbEntity(self), Acad::eOk);
    self->close();
    record->close();
    AcDbBlockReference reference(AcGePoint3d(0, 0, 0), m_block);
    vqgi::GiRecorder recorder(&m_db);
    recorder.drawEntity(&reference);
    // How many levels are drawn before the cycle is cut is left open; the line of the block itself
    // must appear.
    EXPECT_FALSE(recorder.primitives().empty());
    AcDbExtents extents;
    EXPECT_EQ(reference.getGeomExtents(extents), Acad::eOk);
}

// Cloned into another drawing, a reference takes its block (and the blocks nested in it)
// along, so that the copy names a block of its own drawing.
TEST_F(BlockReferences, CloneIntoAnotherDrawingTakesTheBlockAlong) {
    // Two levels of nesting, so that cloning has to follow a reference inside a block as well as
    // the one that was asked for.
    const AcDbObjectId outer = addBlock(L"OUTER", AcGePoint3d(0, 0, 0),
                                        {new AcDbBlockReference(AcGePoint3d(0, 0, 0), m_block)});
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, m_db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId referenceId;
    auto* reference = new AcDbBlockReference(AcGePoint3d(5, 5, 0), outer);
    ASSERT_EQ(space->appendAcDbEntity(referenceId, reference), Acad::eOk);
    reference->close();
    space->close();

    AcDbDatabase target;
    AcDbIdMapping mapping;
    AcDbObjectIdArray ids;
    ids.append(referenceId);
    ASSERT_EQ(m_db.wblockCloneObjects(ids, target.modelSpaceId(), mapping, AcDb::kDrcIgnore),
              Acad::eOk);
    // The pair goes in with the source id as key, and compute fills in the id of the clone.
    AcDbIdPair pair(referenceId, AcDbObjectId(), false);
    ASSERT_TRUE(mapping.compute(pair));
    AcDbBlockReference* copy = nullptr;
    ASSERT_EQ(acdbOpenObject(copy, pair.value(), AcDb::kForRead), Acad::eOk);
    const AcDbObjectId copiedOuter = copy->blockTableRecord();
    vqgi::GiRecorder recorder(&target);
    recorder.drawEntity(copy);
    copy->close();
    // The copy must not point back to the block in the source drawing, even though that block has
    // the same name.
    EXPECT_EQ(copiedOuter.database(), &target);
    ASSERT_EQ(recorder.primitives().size(), 1u) << "the nested block's line, drawn from the copy";
    EXPECT_TRUE(Near(recorder.primitives()[0].points[1], AcGePoint3d(15, 5, 0)));
}

// A reference reads its block by name from the database the filer reads into, and adds a
// block that the file defines later (or not at all).
TEST_F(BlockReferences, DxfNamesTheBlockAndAddsOneItDoesNotFind) {
    // The grid has 2 columns and 3 rows; the different counts reveal an exchange of the two when
    // they are read back.
    AcDbBlockReference reference(AcGePoint3d(1, 2, 0), m_block);
    reference.setGrid(2, 3, 5.0, 7.0);
    AcDbMemoryDxfFiler written;
    ASSERT_EQ(reference.dxfOutFields(&written), Acad::eOk);
    written.rewind();
    AcDbMemoryDxfFiler later(&m_db);
    later.writeString(100, L"AcDbEntity");
    later.writeString(8, L"0");
    later.writeString(100, L"AcDbBlockReference");
    later.writeString(2, L"DEFINED_LATER");
    later.rewind();

    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, m_db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    // Both references are added to model space before they read, so they already belong to the
    // database in which the block names are looked up.
    auto* read = new AcDbBlockReference;
    auto* other = new AcDbBlockReference;
    ASSERT_EQ(space->appendAcDbEntity(read), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(other), Acad::eOk);
    space->close();
    EXPECT_EQ(read->dxfInFields(&written), Acad::eOk) << CString(written.errorMessage()).ToUtf8();
    EXPECT_EQ(read->blockTableRecord(), m_block);
    EXPECT_EQ(read->columnCount(), 2);
    EXPECT_EQ(read->rowCount(), 3);
    read->close();

    EXPECT_EQ(other->dxfInFields(&later), Acad::eOk);
    AcDbObjectId added;
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(m_db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(table->getAt(L"DEFINED_LATER", added), Acad::eOk);
    table->close();
    // The reference holds the id of the record that was added under the missing name, so a
    // definition that arrives later can fill the same record.
    EXPECT_EQ(other->blockTableRecord(), added);
    other->close();
}

}  // namespace
