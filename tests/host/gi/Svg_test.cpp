/*
 * Renders small drawings to SVG text and searches that text for the expected elements, once
 * through a whole database and twice from bare primitive lists. The database test fills the layers
 * and model space before it renders, so layer colours, layers that are off and the scaling are
 * exercised together. Its helpers open an object, change it and close it again before returning,
 * and hand entities on by object id. The other tests need no database and pass the writer
 * primitives filled in by hand, or none.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestDrawables.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/gi/SvgWriter.h"

namespace {

// Puts the entity in model space and closes both, so the caller sets what it wants through the
// pointer beforehand and later reopens the entity by the returned id, as SetLayer does. The checks
// are EXPECT because a fatal ASSERT returns without a value and cannot be used in a function that
// returns an id.
AcDbObjectId Append(AcDbDatabase& database, AcDbEntity* entity) {
    AcDbBlockTableRecord* modelSpace = nullptr;
    EXPECT_EQ(acdbOpenObject(modelSpace, database.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(modelSpace->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    modelSpace->close();
    return id;
}

AcDbObjectId AddLayer(AcDbDatabase& database, const wchar_t* name, std::int16_t colour, bool off) {
    AcDbLayerTable* layers = nullptr;
    EXPECT_EQ(database.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord;
    record->setName(name);
    AcCmColor layerColour;
    layerColour.setColorIndex(colour);
    record->setColor(layerColour);
    record->setIsOff(off);
    AcDbObjectId id;
    EXPECT_EQ(layers->add(id, record), Acad::eOk);
    record->close();
    layers->close();
    return id;
}

void SetLayer(AcDbObjectId entityId, const wchar_t* layer) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, entityId, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
    entity->close();
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa". An empty part would match at each position, the end included.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(Svg, ModelSpaceIsScaledToFitWithItsColours) {
    AcDbDatabase database;
    AddLayer(database, L"BLUE", 5, false);
    AddLayer(database, L"HIDDEN", 1, true);
    auto* red = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    red->setColorIndex(1);
    Append(database, red);
    SetLayer(Append(database, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 50, 0))), L"BLUE");
    // If this line counted towards the extents, 500 units would share the 992 pixels and the scale
    // would fall from 9.92 to 1.984.
    SetLayer(Append(database, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(500, 500, 0))),
             L"HIDDEN");

    const std::string svg = vqgi::RenderModelSpaceToSvg(&database);
    // 100 × 50 drawing units over 1024 − 2·16 pixels: 9.92 pixels a unit, y downwards.
    EXPECT_NE(svg.find("width=\"1024\" height=\"528\""), std::string::npos) << svg;
    // The height is 50 · 9.92 + 32 = 528. Drawing y = 0 lies on the bottom margin at 528 − 16 =
    // 512, and x = 100 lands at 16 + 992 = 1008.
    EXPECT_NE(svg.find("<polyline points=\"16.000,512.000 1008.000,512.000\" fill=\"none\" "
                       "stroke=\"#ff0000\"/>"),
              std::string::npos)
        << svg;
    // No colour was set on this line itself; the blue comes from its layer.
    EXPECT_NE(svg.find("points=\"16.000,512.000 16.000,16.000\" fill=\"none\" stroke=\"#0000ff\""),
              std::string::npos)
        << svg;
    EXPECT_EQ(Count(svg, "<polyline"), 2u);  // nothing from the layer that is off
}

TEST(Svg, ArcsPlinesAndTextBecomeSvgElements) {
    std::vector<vqgi::Primitive> primitives(3);
    // A quarter arc about the origin from (10, 0) to (0, 10), counter-clockwise.
    primitives[0].kind = vqgi::PrimitiveKind::kCircularArc;
    primitives[0].radius = 10;
    primitives[0].normal = AcGeVector3d::kZAxis;
    primitives[0].startVector = AcGeVector3d::kXAxis;
    primitives[0].sweep = 3.14159265358979323846 / 2;
    primitives[0].traits.trueColor.setRGB(10, 20, 30);
    // A closed pline: straight, then a half circle back.
    primitives[1].kind = vqgi::PrimitiveKind::kPline;
    primitives[1].points = {{0, 0, 0}, {10, 0, 0}};
    // A bulge is the tangent of a quarter of the included angle, so 1 is tan 45°, a half circle.
    // The second value belongs to the closing segment from (10, 0) back to (0, 0).
    primitives[1].bulges = {0.0, 1.0};
    primitives[1].closed = true;
    primitives[2].kind = vqgi::PrimitiveKind::kText;
    primitives[2].text = L"梁 <KL&1>";
    primitives[2].position.set(0, 10, 0);
    primitives[2].direction = AcGeVector3d::kYAxis;
    primitives[2].style.size = 2;
    primitives[2].traits.trueColor.setColorIndex(7);

    vqgi::SvgOptions options;
    options.width = 120;
    options.margin = 10;
    const std::string svg = vqgi::PrimitivesToSvg(primitives, options);
    // Extents x −5.6 … 10 (the text's height), y −5 … 11.4, over 100 pixels.
    EXPECT_NE(svg.find("stroke=\"#0a141e\""), std::string::npos) << svg;
    EXPECT_NE(svg.find(" A "), std::string::npos);
    EXPECT_EQ(Count(svg, " A "), 2u);  // the arc, and the pline's half circle
    EXPECT_NE(svg.find(" Z\""), std::string::npos);
    // Unescaped, the brackets and the ampersand would be read as markup and break the XML.
    EXPECT_NE(svg.find("梁 &lt;KL&amp;1&gt;</text>"), std::string::npos) << svg;
    // Text along +y is turned 90° counter-clockwise in the drawing; with SVG's y axis pointing
    // down, the same turn has a negative angle.
    EXPECT_NE(svg.find("rotate(-90.000"), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"#000000\""), std::string::npos);  // index 7 on white paper
}

TEST(Svg, NothingDrawnGivesABlankPicture) {
    const std::string svg = vqgi::PrimitivesToSvg({});
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // With no extents to scale, the two 16-pixel margins are the whole height.
    EXPECT_NE(svg.find("height=\"32\""), std::string::npos);
    EXPECT_EQ(Count(svg, "stroke=\"#"), 0u);
}

}  // namespace
