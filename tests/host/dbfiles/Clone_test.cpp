#include <gtest/gtest.h>

#include <vector>

#include "SampleDrawing.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbGroup.h"
#include "host/db/core/AcDbIdMapping.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/AcDbXrecord.h"
#include "host/db/files/DrawingFiles.h"
#include "host/rx/AcRxClass.h"

namespace filestest {
namespace {

std::vector<AcDbObjectId> ModelSpaceIds(AcDbDatabase& db) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    return ids;
}

AcDbObjectId FirstOfClass(AcDbDatabase& db, AcRxClass* kind) {
    for (const AcDbObjectId& id : ModelSpaceIds(db)) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        const bool match = entity->isKindOf(kind);
        entity->close();
        if (match) return id;
    }
    return AcDbObjectId::kNull;
}

::testing::AssertionResult SameXData(const AcDbObject& a, const AcDbObject& b) {
    resbuf* x = a.xData();
    resbuf* y = b.xData();
    const bool same = vqdb::EqualResBufLists(x, y);
    acutRelRb(x);
    acutRelRb(y);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the extended data differs";
}

// The data of the record filed under "VQ_ROW" in an entity's extension dictionary.
resbuf* RowOf(AcDbObjectId entityId) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, entityId, AcDb::kForRead) != Acad::eOk) return nullptr;
    const AcDbObjectId dictionaryId = entity->extensionDictionary();
    entity->close();
    AcDbDictionary* dictionary = nullptr;
    if (acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbObject* found = nullptr;
    dictionary->getAt(L"VQ_ROW", found, AcDb::kForRead);
    dictionary->close();
    resbuf* data = nullptr;
    if (AcDbXrecord* record = AcDbXrecord::cast(found)) record->rbChain(&data);
    if (found != nullptr) found->close();
    return data;
}

std::vector<AcDbIdPair> Pairs(const AcDbIdMapping& mapping) {
    std::vector<AcDbIdPair> pairs;
    AcDbIdMappingIter it(mapping);
    for (it.start(); !it.done(); it.next()) {
        AcDbIdPair pair;
        EXPECT_TRUE(it.getMap(pair));
        pairs.push_back(pair);
    }
    return pairs;
}

TEST(Clone, EveryEntityKindCopiesThroughItsOwnFiling) {
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    for (const AcDbObjectId& id : ModelSpaceIds(*db)) {
        AcDbEntity* original = nullptr;
        ASSERT_EQ(acdbOpenObject(original, id, AcDb::kForRead), Acad::eOk);
        auto* copy = AcDbEntity::cast(original->clone());
        ASSERT_NE(copy, nullptr) << CString(original->isA()->name()).ToUtf8();
        EXPECT_EQ(copy->isA(), original->isA());
        EXPECT_EQ(copy->database(), nullptr);
        EXPECT_TRUE(copy->ownerId().isNull());
        EXPECT_TRUE(copy->extensionDictionary().isNull());
        EXPECT_EQ(copy->reactors(), nullptr);
        EXPECT_EQ(copy->layerId(), original->layerId());
        EXPECT_EQ(copy->colorIndex(), original->colorIndex());
        EXPECT_EQ(copy->visibility(), original->visibility());
        EXPECT_TRUE(SameXData(*copy, *original));
        AcDbExtents expected;
        AcDbExtents copied;
        EXPECT_EQ(copy->getGeomExtents(copied), original->getGeomExtents(expected));
        EXPECT_EQ(copied.minPoint(), expected.minPoint());
        EXPECT_EQ(copied.maxPoint(), expected.maxPoint());
        if (auto* marker = TestMarker::cast(copy)) {
            EXPECT_EQ(marker->centre(), TestMarker::cast(original)->centre());
            EXPECT_EQ(marker->radius(), 400.0);
        }
        original->close();
        delete copy;
    }
}

TEST(Clone, DeepCloneCopiesOwnedObjectsAndLeavesGroupsAlone) {
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    const AcDbObjectId line = FirstOfClass(*db, AcDbLine::desc());
    const AcDbObjectId polyline = FirstOfClass(*db, AcDbPolyline::desc());
    const std::size_t before = ModelSpaceIds(*db).size();
    AcDbObjectIdArray ids;
    ids.append(polyline);
    ids.append(line);
    AcDbIdMapping mapping;
    ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), mapping), Acad::eOk);

    const std::vector<AcDbIdPair> pairs = Pairs(mapping);
    ASSERT_EQ(pairs.size(), 4u);  // two entities, the extension dictionary and its record
    EXPECT_EQ(pairs[0].key(), polyline);
    EXPECT_EQ(pairs[1].key(), line);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_TRUE(pairs[i].isCloned());
        EXPECT_EQ(pairs[i].isPrimary(), i < 2);
        EXPECT_NE(pairs[i].value(), pairs[i].key());
    }
    const std::vector<AcDbObjectId> space = ModelSpaceIds(*db);
    ASSERT_EQ(space.size(), before + 2);
    EXPECT_EQ(space[before], pairs[0].value());
    EXPECT_EQ(space[before + 1], pairs[1].value());

    resbuf* originalRow = RowOf(polyline);
    resbuf* copiedRow = RowOf(pairs[0].value());
    EXPECT_NE(copiedRow, nullptr);
    EXPECT_TRUE(vqdb::EqualResBufLists(originalRow, copiedRow));
    acutRelRb(originalRow);
    acutRelRb(copiedRow);
    AcDbEntity* original = nullptr;
    AcDbEntity* copy = nullptr;
    ASSERT_EQ(acdbOpenObject(original, line, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(copy, pairs[1].value(), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(SameXData(*original, *copy));
    EXPECT_NE(original->reactors(), nullptr);
    EXPECT_EQ(copy->reactors(), nullptr);
    EXPECT_EQ(copy->ownerId(), db->modelSpaceId());
    original->close();
    copy->close();

    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(db->getGroupDictionary(groups), Acad::eOk);
    AcDbObject* found = nullptr;
    groups->getAt(L"VQ_GROUP", found, AcDb::kForRead);
    groups->close();
    ASSERT_NE(AcDbGroup::cast(found), nullptr);
    EXPECT_EQ(AcDbGroup::cast(found)->numEntities(), 2);
    found->close();
}

TEST(Clone, WblockCloneBringsRecordsAlongAndIgnoresDuplicates) {
    std::unique_ptr<AcDbDatabase> source = MakeSampleDrawing();
    AcDbDatabase target;
    const AcDbObjectId line = FirstOfClass(*source, AcDbLine::desc());       // on the locked layer
    const AcDbObjectId circle = FirstOfClass(*source, AcDbCircle::desc());   // on layer "0"
    const AcDbObjectId polyline = FirstOfClass(*source, AcDbPolyline::desc());
    AcDbObjectIdArray ids;
    ids.append(line);
    ids.append(circle);
    ids.append(polyline);
    AcDbIdMapping mapping;
    ASSERT_EQ(source->wblockCloneObjects(ids, target.modelSpaceId(), mapping, AcDb::kDrcIgnore),
              Acad::eOk);
    EXPECT_EQ(mapping.destDb(), &target);
    EXPECT_EQ(ModelSpaceIds(target).size(), 3u);

    int primaries = 0;
    for (const AcDbIdPair& pair : Pairs(mapping)) {
        EXPECT_EQ(pair.key().database(), source.get());
        EXPECT_EQ(pair.value().database(), &target);
        primaries += pair.isPrimary() ? 1 : 0;
        EXPECT_TRUE(!pair.isPrimary() || pair.isCloned());
    }
    EXPECT_EQ(primaries, 3);

    AcDbEntity* copy = nullptr;
    AcDbIdPair linePair(line, AcDbObjectId(), false);
    ASSERT_TRUE(mapping.compute(linePair));
    ASSERT_EQ(acdbOpenObject(copy, linePair.value(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(copy->layer(), kLockedLayer);
    const AcDbObjectId layerId = copy->layerId();
    EXPECT_EQ(layerId.database(), &target);
    EXPECT_TRUE(copy->reactors() == nullptr);
    copy->close();
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(layer->isLocked());
    EXPECT_EQ(layer->linetypeObjectId(), target.continuousLinetype());
    layer->close();

    AcDbEntity* circleCopy = nullptr;
    AcDbIdPair circlePair(circle, AcDbObjectId(), false);
    ASSERT_TRUE(mapping.compute(circlePair));
    ASSERT_EQ(acdbOpenObject(circleCopy, circlePair.value(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(circleCopy->layerId(), target.layerZero());
    circleCopy->close();

    AcDbIdPair polylinePair(polyline, AcDbObjectId(), false);
    ASSERT_TRUE(mapping.compute(polylinePair));
    resbuf* originalRow = RowOf(polyline);
    resbuf* copiedRow = RowOf(polylinePair.value());
    EXPECT_NE(copiedRow, nullptr);
    EXPECT_TRUE(vqdb::EqualResBufLists(originalRow, copiedRow));
    acutRelRb(originalRow);
    acutRelRb(copiedRow);

    // The target saves and reads back like any drawing.
    const std::string path = TestFolder() + "/target.dwg";
    ASSERT_EQ(target.saveAs(CString::FromUtf8(path)), Acad::eOk);
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(CString::FromUtf8(path)), Acad::eOk);
    EXPECT_TRUE(SameDrawing(target, read));
}

TEST(Clone, RefusesWhatCannotBeCloned) {
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    AcDbDatabase other;
    const AcDbObjectId line = FirstOfClass(*db, AcDbLine::desc());
    const AcDbObjectId erased = AppendToModelSpace(*db, new TestMarker(AcGePoint3d(), 1.0));
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, erased, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->erase(), Acad::eOk);
    entity->close();
    const auto one = [](AcDbObjectId id) {
        AcDbObjectIdArray ids;
        ids.append(id);
        return ids;
    };
    AcDbIdMapping mapping;
    EXPECT_EQ(db->deepCloneObjects(one(erased), db->modelSpaceId(), mapping), Acad::eWasErased);
    EXPECT_EQ(db->deepCloneObjects(one(line), other.modelSpaceId(), mapping), Acad::eWrongDatabase);
    EXPECT_EQ(db->deepCloneObjects(one(line), db->layerZero(), mapping), Acad::eWrongObjectType);
    EXPECT_EQ(db->deepCloneObjects(one(db->layerZero()), db->modelSpaceId(), mapping),
              Acad::eNotAnEntity);
    EXPECT_EQ(other.wblockCloneObjects(one(line), db->modelSpaceId(), mapping, AcDb::kDrcIgnore),
              Acad::eWrongDatabase);
    EXPECT_EQ(Pairs(mapping).size(), 0u);
}

TEST(Clone, IdMappingKeepsAssignmentOrder) {
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    const std::vector<AcDbObjectId> ids = ModelSpaceIds(*db);
    AcDbIdMapping mapping;
    mapping.assign(AcDbIdPair(ids[2], ids[3], true, true));
    mapping.assign(AcDbIdPair(ids[0], ids[1], false));
    mapping.assign(AcDbIdPair(ids[2], ids[4], true, false));  // replaces in place
    std::vector<AcDbIdPair> pairs = Pairs(mapping);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].key(), ids[2]);
    EXPECT_EQ(pairs[0].value(), ids[4]);
    EXPECT_FALSE(pairs[0].isPrimary());
    EXPECT_TRUE(mapping.del(ids[2]));
    EXPECT_FALSE(mapping.del(ids[2]));
    AcDbIdPair left(ids[0], AcDbObjectId(), true);
    ASSERT_TRUE(mapping.compute(left));
    EXPECT_EQ(left.value(), ids[1]);
    EXPECT_FALSE(left.isCloned());
    EXPECT_EQ(Pairs(mapping).size(), 1u);
}

}  // namespace
}  // namespace filestest
