/*
 * Checks that a material's name, colours, maps, opacity and mode read back as set, survive a trip
 * through the DWG and DXF filers, and can be reached through the material dictionary. Fill writes
 * a fixed set of values and ExpectFilled compares a material with the same values, so the two must
 * be changed together. The first test works on a material outside any database; the second hands
 * one to a database, reopens it by id and erases it.
 */
#include <gtest/gtest.h>

#include "DbTestUtil.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbMaterial.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbMemoryDxfFiler.h"

namespace {

// The colour constructor alone switches the result to the kOverride method, which ExpectFilled
// checks.
AcGiMaterialColor Override(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    AcCmEntityColor color;
    color.setRGB(r, g, b);
    return AcGiMaterialColor(color);
}

// A glass-like material with a textured diffuse map.
void Fill(AcDbMaterial& material) {
    ASSERT_EQ(material.setName(L"Glass"), Acad::eOk);
    AcGiMaterialMap map;
    map.setSourceFileName(L"textures\\brick.png");
    AcGiMapper mapper;
    // The map transform is the inverse of a scaling by 800, a factor of 1/800 = 0.00125.
    // ExpectFilled builds it from the same expression.
    mapper.setTransform(AcGeMatrix3d::scaling(800.0).inverse());
    map.setMapper(mapper);
    ASSERT_EQ(material.setDiffuse(Override(29, 205, 205), map), Acad::eOk);
    ASSERT_EQ(material.setSpecular(Override(29, 205, 205), AcGiMaterialMap(), 0.65), Acad::eOk);
    ASSERT_EQ(material.setOpacity(0.5, AcGiMaterialMap()), Acad::eOk);
    ASSERT_EQ(material.setMode(AcDbMaterial::kRealistic), Acad::eOk);
}

void ExpectFilled(const AcDbMaterial& material) {
    EXPECT_STREQ(material.name(), L"Glass");
    AcGiMaterialColor color;
    AcGiMaterialMap map;
    material.diffuse(color, map);
    EXPECT_EQ(color.method(), AcGiMaterialColor::kOverride);
    EXPECT_EQ(color.color().red(), 29);
    EXPECT_EQ(color.color().blue(), 205);
    EXPECT_TRUE(map.hasTexture());
    EXPECT_STREQ(map.sourceFileName(), L"textures\\brick.png");
    EXPECT_TRUE(map.mapper().transform().isEqualTo(AcGeMatrix3d::scaling(800.0).inverse()));
    double gloss = 0;
    // The map still holds the brick texture from the diffuse call, so the hasTexture check below
    // also shows that the getter overwrites what it is given.
    material.specular(color, map, gloss);
    EXPECT_EQ(gloss, 0.65);
    EXPECT_FALSE(map.hasTexture());
    EXPECT_EQ(color.color().green(), 205);
    double opacity = 0;
    material.opacity(opacity, map);
    EXPECT_EQ(opacity, 0.5);
    // Compares with the number rather than the enumerator, which pins kRealistic to 0.
    EXPECT_EQ(material.mode(), 0);
}

TEST(Materials, SettingsReadBackAndSurviveFiling) {
    AcDbMaterial material;
    Fill(material);
    ExpectFilled(material);
    // Gloss 1.5, opacity -0.1, mode 7 and an empty name are refused, and the second ExpectFilled
    // shows that none of them changed a stored value.
    EXPECT_EQ(material.setSpecular(AcGiMaterialColor(), AcGiMaterialMap(), 1.5),
              Acad::eInvalidInput);
    EXPECT_EQ(material.setOpacity(-0.1, AcGiMaterialMap()), Acad::eInvalidInput);
    EXPECT_EQ(material.setMode(7), Acad::eInvalidInput);
    EXPECT_EQ(material.setName(L""), Acad::eInvalidInput);
    ExpectFilled(material);

    AcDbMemoryDwgFiler dwg;
    ASSERT_EQ(material.dwgOutFields(&dwg), Acad::eOk);
    // The filer has one position for writing and reading, so it has to go back to the start before
    // the fields are read.
    dwg.rewind();
    AcDbMaterial fromDwg;
    ASSERT_EQ(fromDwg.dwgInFields(&dwg), Acad::eOk);
    ExpectFilled(fromDwg);

    AcDbMemoryDxfFiler dxf;
    ASSERT_EQ(material.dxfOutFields(&dxf), Acad::eOk);
    dxf.rewind();
    AcDbMaterial fromDxf;
    ASSERT_EQ(fromDxf.dxfInFields(&dxf), Acad::eOk);
    ExpectFilled(fromDxf);
}

TEST(Materials, FiledInTheMaterialDictionaryAndErased) {
    AcDbDatabase db;
    AcDbDictionary* materials = nullptr;
    ASSERT_EQ(db.getMaterialDictionary(materials, AcDb::kForWrite), Acad::eOk);
    auto* material = new AcDbMaterial;
    Fill(*material);
    AcDbObjectId id;
    ASSERT_EQ(materials->setAt(L"Glass", material, id), Acad::eOk);
    // After setAt the database owns the material, so it is closed, not deleted.
    material->close();
    EXPECT_TRUE(materials->has(L"Glass"));
    // Dictionary keys are case-sensitive here, unlike the names in the layer table.
    EXPECT_FALSE(materials->has(L"glass"));
    materials->close();
    AcDbMaterial* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForWrite), Acad::eOk);
    ExpectFilled(*opened);
    ASSERT_EQ(opened->erase(), Acad::eOk);
    opened->close();
    ASSERT_EQ(db.getMaterialDictionary(materials), Acad::eOk);
    // Erasing the material takes its key out of the dictionary. Global was not added by this test:
    // the database brings it along.
    EXPECT_FALSE(materials->has(L"Glass"));
    EXPECT_TRUE(materials->has(L"Global"));
    materials->close();
}

}  // namespace
