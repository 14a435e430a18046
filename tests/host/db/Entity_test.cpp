/*
 * Checks what entities have in common: layer, linetype, colour, visibility, lineweight,
 * transparency and material, along with cloning and filing. The tests use a small segment entity,
 * either appended to a database or standing alone. A lone entity looks names up in the working
 * database, which is global state: a test that sets it puts it back to null at the end, since the
 * test of loose entities starts from having none. Filing tests read back from in-memory filers,
 * and the last two also look at DXF text.
 */
#include <gtest/gtest.h>

#include <string>

#include "DbTestUtil.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbMaterial.h"
#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/AcDbMemoryDxfFiler.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/AcDbXrecord.h"
#include "host/db/dxf/DxfTextWriter.h"

namespace {

using vqdbtest::AppendSegment;
using vqdbtest::TestSegment;

// Adds a layer and returns its id. Record and table are both closed before returning, so that they
// can be opened again, for example by a second call that adds another layer.
AcDbObjectId AddLayer(AcDbDatabase& db, const wchar_t* name, bool hidden = false) {
    AcDbLayerTable* layers = nullptr;
    EXPECT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord;
    record->setName(name);
    record->setIsHidden(hidden);
    AcDbObjectId id;
    EXPECT_EQ(layers->add(id, record), Acad::eOk);
    record->close();
    layers->close();
    return id;
}

TEST(Entity, AppendGivesTheCurrentLayerAndLinetype) {
    AcDbDatabase db;
    const AcDbObjectId id = AppendSegment(db);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entity->layer(), CString(L"0"));
    EXPECT_EQ(entity->layerId(), db.layerZero());
    EXPECT_EQ(entity->linetype(), CString(L"ByLayer"));
    // 256 is the index that stands for ByLayer; 0, used further down, stands for ByBlock.
    EXPECT_EQ(entity->colorIndex(), 256);
    EXPECT_TRUE(entity->color().isByLayer());
    EXPECT_EQ(entity->linetypeScale(), 1.0);
    EXPECT_EQ(entity->visibility(), AcDb::kVisible);
    entity->close();
}

TEST(Entity, LayersByNameAndId) {
    AcDbDatabase db;
    const AcDbObjectId rebar = AddLayer(db, L"Rebar");
    const AcDbObjectId hidden = AddLayer(db, L"Hidden", true);
    const AcDbObjectId id = AppendSegment(db);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    // Names are looked up without regard to case, and layer() gives back the spelling of the
    // record, not the one asked for.
    EXPECT_EQ(entity->setLayer(L"REBAR"), Acad::eOk);
    EXPECT_EQ(entity->layerId(), rebar);
    EXPECT_EQ(entity->layer(), CString(L"Rebar"));
    EXPECT_EQ(entity->setLayer(L"NoSuchLayer"), Acad::eKeyNotFound);
    EXPECT_EQ(entity->layerId(), rebar);
    // The last argument decides about hidden layers: false refuses the layer, true lets the same
    // call succeed.
    EXPECT_NE(entity->setLayer(L"Hidden", true, false), Acad::eOk);
    EXPECT_EQ(entity->layerId(), rebar);
    EXPECT_EQ(entity->setLayer(L"Hidden", true, true), Acad::eOk);
    EXPECT_EQ(entity->layerId(), hidden);
    EXPECT_NE(entity->setLayer(db.modelSpaceId()), Acad::eOk);
    AcDbDatabase other;
    // This is a real layer, but of another database, which has an error code of its own.
    EXPECT_EQ(entity->setLayer(other.layerZero()), Acad::eWrongDatabase);
    entity->close();
}

TEST(Entity, EntitiesOutsideADatabaseUseTheWorkingDatabase) {
    AcDbDatabase db;
    AddLayer(db, L"tempLayerName");
    TestSegment loose;
    // With no database of its own and no working database, the entity has nowhere to look the name
    // up.
    EXPECT_EQ(loose.setLayer(L"tempLayerName"), Acad::eNoDatabase);
    vqdb::SetWorkingDatabase(&db);
    EXPECT_EQ(loose.setLayer(L"tempLayerName"), Acad::eOk);
    EXPECT_EQ(loose.layer(), CString(L"tempLayerName"));
    EXPECT_EQ(loose.setLinetype(L"CONTINUOUS"), Acad::eOk);
    EXPECT_EQ(loose.linetypeId(), db.continuousLinetype());
    // The pointer must not outlive `db`, and other tests expect to find no working database.
    vqdb::SetWorkingDatabase(nullptr);
}

TEST(Entity, AppendedEntitiesTakeRecordsOfTheirNewDatabase) {
    AcDbDatabase source;
    AddLayer(source, L"Shared");
    AddLayer(source, L"OnlyThere");
    AcDbDatabase target;
    // Differs from the source's layer in case alone, so the match by name must ignore case.
    const AcDbObjectId shared = AddLayer(target, L"SHARED");
    // The loose entities take their layer and linetype ids from the source while it is the working
    // database; the append below has to exchange those ids for ones of the target.
    vqdb::SetWorkingDatabase(&source);
    auto* a = new TestSegment;
    auto* b = new TestSegment;
    ASSERT_EQ(a->setLayer(L"Shared"), Acad::eOk);
    ASSERT_EQ(b->setLayer(L"OnlyThere"), Acad::eOk);
    ASSERT_EQ(b->setLinetype(L"Continuous"), Acad::eOk);
    vqdb::SetWorkingDatabase(nullptr);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, target.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(a), Acad::eOk);
    ASSERT_EQ(space->appendAcDbEntity(b), Acad::eOk);
    space->close();
    EXPECT_EQ(a->layerId(), shared);
    // The target has no layer OnlyThere, so the entity falls back to the target's current layer.
    EXPECT_EQ(b->layerId(), target.clayer());
    EXPECT_EQ(b->linetypeId(), target.continuousLinetype());
    a->close();
    b->close();
}

TEST(Entity, ColoursLinetypesVisibilityHighlight) {
    AcDbDatabase db;
    TestSegment segment;
    EXPECT_EQ(segment.setColorIndex(1), Acad::eOk);
    EXPECT_EQ(segment.colorIndex(), 1);
    EXPECT_EQ(segment.setColorIndex(0), Acad::eOk);
    EXPECT_TRUE(segment.color().isByBlock());
    // Valid indices end at 256, so 257 is refused and the index stays at 0.
    EXPECT_EQ(segment.setColorIndex(257), Acad::eInvalidInput);
    EXPECT_EQ(segment.colorIndex(), 0);
    AcCmColor trueColor;
    trueColor.setRGB(29, 205, 205);
    EXPECT_EQ(segment.setColor(trueColor), Acad::eOk);
    EXPECT_TRUE(segment.color().isByColor());
    EXPECT_EQ(segment.color().red(), 29);
    // The packed value carries the colour method in the top byte, then red, green and blue: 29 is
    // 0x1D and 205 is 0xCD, giving 0xC21DCDCD.
    EXPECT_EQ(segment.entityColor().color(), (0xC2u << 24) | (29u << 16) | (205u << 8) | 205u);
    EXPECT_EQ(segment.setLinetype(db.continuousLinetype()), Acad::eOk);
    EXPECT_EQ(segment.linetype(), CString(L"Continuous"));
    EXPECT_NE(segment.setLinetype(db.layerZero()), Acad::eOk);
    EXPECT_EQ(segment.setLinetypeScale(0.0), Acad::eInvalidInput);
    EXPECT_EQ(segment.setLinetypeScale(2.0), Acad::eOk);
    EXPECT_EQ(segment.setVisibility(AcDb::kInvisible), Acad::eOk);
    EXPECT_EQ(segment.visibility(), AcDb::kInvisible);
    EXPECT_FALSE(segment.isHighlighted());
    segment.highlight();
    EXPECT_TRUE(segment.isHighlighted());
    segment.unhighlight();
    EXPECT_FALSE(segment.isHighlighted());
}

TEST(Entity, PropertiesAndDefaults) {
    AcDbDatabase db;
    const AcDbObjectId rebar = AddLayer(db, L"Rebar");
    TestSegment source;
    // Each property is moved off its default, so that both the copy and the later reset can be
    // seen.
    source.setLayer(rebar);
    source.setColorIndex(3);
    source.setLinetype(db.continuousLinetype());
    source.setLinetypeScale(4.0);
    source.setVisibility(AcDb::kInvisible);
    TestSegment target;
    EXPECT_EQ(target.setPropertiesFrom(&source), Acad::eOk);
    EXPECT_EQ(target.layerId(), rebar);
    EXPECT_EQ(target.colorIndex(), 3);
    EXPECT_EQ(target.linetypeId(), db.continuousLinetype());
    EXPECT_EQ(target.linetypeScale(), 4.0);
    EXPECT_EQ(target.visibility(), AcDb::kInvisible);
    target.setDatabaseDefaults(&db);
    EXPECT_EQ(target.layerId(), db.layerZero());
    EXPECT_EQ(target.colorIndex(), 256);
    EXPECT_EQ(target.linetypeId(), db.byLayerLinetype());
    EXPECT_EQ(target.visibility(), AcDb::kVisible);
}

TEST(Entity, CloneKeepsGeometryAndProperties) {
    AcDbDatabase db;
    const AcDbObjectId id = AppendSegment(db, AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    TestSegment* segment = nullptr;
    ASSERT_EQ(acdbOpenObject(segment, id, AcDb::kForWrite), Acad::eOk);
    segment->setColorIndex(2);
    // The segment is closed right after cloning; the copy is outside the database and belongs to
    // the test, which deletes it at the end.
    auto* copy = TestSegment::cast(segment->clone());
    segment->close();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isNewObject());
    EXPECT_TRUE(copy->ownerId().isNull());
    EXPECT_EQ(copy->start(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(copy->end(), AcGePoint3d(4, 5, 6));
    EXPECT_EQ(copy->colorIndex(), 2);
    EXPECT_EQ(copy->layerId(), db.layerZero());
    AcDbEntity* moved = nullptr;
    // The transformed copy is a second new object, also owned by the test. Moving by 1 along x
    // takes the start (1, 2, 3) to (2, 2, 3) and the far corner (4, 5, 6) to (5, 5, 6).
    EXPECT_EQ(copy->getTransformedCopy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0)), moved),
              Acad::eOk);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(TestSegment::cast(moved)->start(), AcGePoint3d(2, 2, 3));
    AcDbExtents extents;
    EXPECT_EQ(moved->getGeomExtents(extents), Acad::eOk);
    EXPECT_EQ(extents.maxPoint(), AcGePoint3d(5, 5, 6));
    delete moved;
    delete copy;
}

TEST(Entity, CurveBaseOperations) {
    TestSegment segment(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcGePoint3d p;
    EXPECT_EQ(segment.getStartPoint(p), Acad::eOk);
    EXPECT_EQ(p, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(segment.getEndPoint(p), Acad::eOk);
    EXPECT_EQ(p, AcGePoint3d(10, 0, 0));
    double t = 0;
    // The segment knows its end points, but these queries by point are answered with
    // eNotApplicable.
    EXPECT_EQ(segment.getParamAtPoint(p, t), Acad::eNotApplicable);
    EXPECT_EQ(segment.getClosestPointTo(p, p), Acad::eNotApplicable);
    AcGePoint3dArray points;
    EXPECT_NE(segment.intersectWith(&segment, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_EQ(points.length(), 0);
}

TEST(Entity, DxfFilingOfTheCommonFields) {
    AcDbDatabase db;
    AddLayer(db, L"Rebar");
    TestSegment segment(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    vqdb::SetWorkingDatabase(&db);
    ASSERT_EQ(segment.setLayer(L"Rebar"), Acad::eOk);
    segment.setColorIndex(1);
    segment.setVisibility(AcDb::kInvisible);
    AcDbMemoryDxfFiler filer(&db);
    ASSERT_EQ(segment.dxfOutFields(&filer), Acad::eOk);
    filer.rewind();
    TestSegment back;
    ASSERT_EQ(back.dxfInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.layer(), CString(L"Rebar"));
    EXPECT_EQ(back.colorIndex(), 1);
    EXPECT_EQ(back.visibility(), AcDb::kInvisible);
    EXPECT_EQ(back.end(), AcGePoint3d(4, 5, 6));
    vqdb::SetWorkingDatabase(nullptr);

    // Without the entity marker the read fails with 52.
    AcDbMemoryDxfFiler bad;
    // The stream starts with the segment's own marker, skipping the common section that must come
    // before it.
    bad.writeString(100, L"TestSegment");
    bad.rewind();
    TestSegment refused;
    EXPECT_EQ(refused.dxfInFields(&bad), Acad::eBadDxfSequence);
}

// Lineweight, transparency and material: set, refused, copied and reset.
TEST(Entity, LineweightTransparencyAndMaterial) {
    AcDbDatabase db;
    AcDbDictionary* materials = nullptr;
    ASSERT_EQ(db.getMaterialDictionary(materials), Acad::eOk);
    AcDbObjectId global;
    ASSERT_EQ(materials->getAt(L"Global", global), Acad::eOk);
    materials->close();
    const AcDbObjectId notAMaterial = db.layerZero();

    TestSegment source;
    EXPECT_EQ(source.lineWeight(), AcDb::kLnWtByLayer);
    EXPECT_TRUE(source.transparency().isByLayer());
    EXPECT_TRUE(source.materialId().isNull());
    EXPECT_EQ(source.setLineWeight(AcDb::kLnWt050), Acad::eOk);
    // Lineweights form a fixed list; 51 is next to a listed value but not on it, and the former
    // weight stays.
    EXPECT_EQ(source.setLineWeight(static_cast<AcDb::LineWeight>(51)), Acad::eInvalidInput);
    EXPECT_EQ(source.lineWeight(), AcDb::kLnWt050);
    EXPECT_EQ(source.setTransparency(AcCmTransparency(64)), Acad::eOk);
    AcCmTransparency invalid;
    invalid.serializeIn(0x07000000);
    // The raw value is loaded into the object first; it is setTransparency that refuses it, and
    // the earlier alpha of 64 is kept.
    EXPECT_EQ(source.setTransparency(invalid), Acad::eInvalidInput);
    EXPECT_EQ(source.transparency().alpha(), 64);
    EXPECT_EQ(source.setMaterial(notAMaterial), Acad::eKeyNotFound);
    EXPECT_EQ(source.setMaterial(global), Acad::eOk);
    EXPECT_EQ(source.materialId(), global);

    TestSegment target;
    ASSERT_EQ(target.setPropertiesFrom(&source), Acad::eOk);
    EXPECT_EQ(target.lineWeight(), AcDb::kLnWt050);
    EXPECT_EQ(target.transparency(), source.transparency());
    EXPECT_EQ(target.materialId(), global);
    target.setDatabaseDefaults(&db);
    EXPECT_EQ(target.lineWeight(), AcDb::kLnWtByLayer);
    EXPECT_TRUE(target.transparency().isByLayer());
    EXPECT_TRUE(target.materialId().isNull());
}

// The common groups the entity reads (lineweight, transparency, material) and those it
// keeps as read (shadow mode, plot style, colour name), through both filers.
TEST(Entity, CommonGroupsSurviveBothFilers) {
    AcDbDatabase db;
    vqdb::SetWorkingDatabase(&db);
    // Group 390 needs the id of an object in the database; a plain Xrecord supplies one, and it
    // can be erased later in the test.
    auto* record = new AcDbXrecord;
    AcDbObjectId plotStyle;
    ASSERT_EQ(db.addAcDbObject(plotStyle, record), Acad::eOk);
    record->close();
    AcDbMemoryDxfFiler in(&db);
    // The items are laid out in the order in which the entity writes them, because the loop
    // further down compares the two streams position by position.
    in.writeString(100, L"AcDbEntity");
    in.writeString(8, L"0");
    in.writeInt16(62, 5);  // not the nearest index of the true colour
    // With both an index and a true colour in the stream, the true colour (0xRRGGBB: red 200,
    // green 120, blue 40) decides the colour, and the index is kept beside it.
    in.writeInt32(420, 0xC87828);
    in.writeInt16(370, 35);
    // The low byte is the alpha: 0x7F is 127.
    in.writeInt32(440, 0x0200007F);
    in.writeInt16(284, 1);
    in.writeObjectId(390, plotStyle);
    in.writeString(430, L"RAL$3020");
    in.writeString(100, L"TestSegment");
    in.writePoint3d(10, AcGePoint3d(0, 0, 0));
    in.writePoint3d(11, AcGePoint3d(1000, 0, 0));
    in.rewind();
    TestSegment segment;
    ASSERT_EQ(segment.dxfInFields(&in), Acad::eOk);
    EXPECT_EQ(segment.lineWeight(), AcDb::kLnWt035);
    EXPECT_EQ(segment.transparency().alpha(), 127);
    EXPECT_TRUE(segment.entityColor().isByColor());

    // Through the DWG filer, then back to DXF: the groups as they were read.
    AcDbMemoryDwgFiler dwg;
    ASSERT_EQ(segment.dwgOutFields(&dwg), Acad::eOk);
    dwg.rewind();
    TestSegment copy;
    ASSERT_EQ(copy.dwgInFields(&dwg), Acad::eOk);
    AcDbMemoryDxfFiler out(&db);
    ASSERT_EQ(copy.dxfOutFields(&out), Acad::eOk);
    out.rewind();
    in.rewind();
    resbuf expected;
    resbuf written;
    // The owner is missing from `in`, so it is taken off here to bring the two streams into step.
    ASSERT_EQ(out.readResBuf(&written), Acad::eOk);
    EXPECT_EQ(written.restype, 330);  // the owner, which every object writes first
    // The loop ends with the input and compares group codes; some of the values are checked in the
    // text output below.
    while (in.readResBuf(&expected) == Acad::eOk) {
        ASSERT_EQ(out.readResBuf(&written), Acad::eOk);
        EXPECT_EQ(written.restype, expected.restype);
    }

    // A plot style that is gone is written to a file as no object.
    AcDbObject* style = nullptr;
    // Erasing the object leaves `copy` holding an id that no longer leads to a live object.
    ASSERT_EQ(acdbOpenObject(style, plotStyle, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(style->erase(), Acad::eOk);
    style->close();
    DxfTextWriter file;
    ASSERT_EQ(copy.dxfOutFields(&file), Acad::eOk);
    const std::string text = file.takeText();
    // A handle of 0 means no object. Codes are padded to three columns, hence the space before 62,
    // and the index 5 shows that the value read was kept and not replaced by the nearest one.
    EXPECT_NE(text.find("390\n0\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 62\n5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("430\nRAL$3020\n"), std::string::npos) << text;
    vqdb::SetWorkingDatabase(nullptr);
}

// A true colour read without a colour index is written without one; a colour set here is
// written with its nearest index, for readers that know no true colours.
TEST(Entity, ColourIndexBesideATrueColourAsTheFileGaveIt) {
    AcDbDatabase db;
    vqdb::SetWorkingDatabase(&db);
    AcDbMemoryDxfFiler in(&db);
    in.writeString(100, L"AcDbEntity");
    in.writeString(8, L"0");
    // 0xFF8000 is red 255, green 128, blue 0, the same colour that is set through setColor further
    // down.
    in.writeInt32(420, 0xFF8000);
    in.writeString(100, L"TestSegment");
    in.rewind();
    TestSegment segment;
    ASSERT_EQ(segment.dxfInFields(&in), Acad::eOk);
    DxfTextWriter asRead;
    ASSERT_EQ(segment.dxfOutFields(&asRead), Acad::eOk);
    EXPECT_EQ(asRead.takeText().find(" 62\n"), std::string::npos);

    AcCmColor orange;
    orange.setRGB(255, 128, 0);
    // The colour equals the one just read, yet setting it counts as a change: the output now
    // carries an index too.
    ASSERT_EQ(segment.setColor(orange), Acad::eOk);
    DxfTextWriter set;
    ASSERT_EQ(segment.dxfOutFields(&set), Acad::eOk);
    const std::string text = set.takeText();
    EXPECT_NE(text.find(" 62\n" + std::to_string(orange.colorIndex()) + "\n"), std::string::npos)
        << text;
    vqdb::SetWorkingDatabase(nullptr);
}

}  // namespace
