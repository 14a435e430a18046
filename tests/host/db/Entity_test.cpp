#include <gtest/gtest.h>

#include "DbTestUtil.h"
#include "host/db/core/AcDbMemoryDxfFiler.h"
#include "host/db/core/AcDbSymbolTableRecords.h"

namespace {

using vqdbtest::AppendSegment;
using vqdbtest::TestSegment;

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
    EXPECT_EQ(entity->setLayer(L"REBAR"), Acad::eOk);
    EXPECT_EQ(entity->layerId(), rebar);
    EXPECT_EQ(entity->layer(), CString(L"Rebar"));
    EXPECT_EQ(entity->setLayer(L"NoSuchLayer"), Acad::eKeyNotFound);
    EXPECT_EQ(entity->layerId(), rebar);
    EXPECT_NE(entity->setLayer(L"Hidden", true, false), Acad::eOk);
    EXPECT_EQ(entity->layerId(), rebar);
    EXPECT_EQ(entity->setLayer(L"Hidden", true, true), Acad::eOk);
    EXPECT_EQ(entity->layerId(), hidden);
    EXPECT_NE(entity->setLayer(db.modelSpaceId()), Acad::eOk);
    AcDbDatabase other;
    EXPECT_EQ(entity->setLayer(other.layerZero()), Acad::eWrongDatabase);
    entity->close();
}

TEST(Entity, EntitiesOutsideADatabaseUseTheWorkingDatabase) {
    AcDbDatabase db;
    AddLayer(db, L"tempLayerName");
    TestSegment loose;
    EXPECT_EQ(loose.setLayer(L"tempLayerName"), Acad::eNoDatabase);
    vqdb::SetWorkingDatabase(&db);
    EXPECT_EQ(loose.setLayer(L"tempLayerName"), Acad::eOk);
    EXPECT_EQ(loose.layer(), CString(L"tempLayerName"));
    EXPECT_EQ(loose.setLinetype(L"CONTINUOUS"), Acad::eOk);
    EXPECT_EQ(loose.linetypeId(), db.continuousLinetype());
    vqdb::SetWorkingDatabase(nullptr);
}

TEST(Entity, AppendedEntitiesTakeRecordsOfTheirNewDatabase) {
    AcDbDatabase source;
    AddLayer(source, L"Shared");
    AddLayer(source, L"OnlyThere");
    AcDbDatabase target;
    const AcDbObjectId shared = AddLayer(target, L"SHARED");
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
    EXPECT_EQ(segment.setColorIndex(257), Acad::eInvalidInput);
    EXPECT_EQ(segment.colorIndex(), 0);
    AcCmColor trueColor;
    trueColor.setRGB(29, 205, 205);
    EXPECT_EQ(segment.setColor(trueColor), Acad::eOk);
    EXPECT_TRUE(segment.color().isByColor());
    EXPECT_EQ(segment.color().red(), 29);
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
    bad.writeString(100, L"TestSegment");
    bad.rewind();
    TestSegment refused;
    EXPECT_EQ(refused.dxfInFields(&bad), Acad::eBadDxfSequence);
}

}  // namespace
