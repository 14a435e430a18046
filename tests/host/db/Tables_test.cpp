/*
 * Checks the symbol tables: adding, naming, renaming, iterating and erasing records, with layers
 * as the main example and viewports, views and model space for the rest. AddLayer and LayerNames
 * cover the usual open, work and close sequence, so the tests can concentrate on results. A record
 * belongs to its creator until a table accepts it, and to the database from then on. Iterators
 * belong to the caller and are deleted before their table or block is closed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DbTestUtil.h"
#include "host/db/core/AcDbSymbolTableRecords.h"

namespace {

using vqdbtest::AppendSegment;

// Returns a null id when the layer could not be added, with the reason in result. If the table
// itself cannot be opened, result is left as it was.
AcDbObjectId AddLayer(AcDbDatabase& db, const wchar_t* name, Acad::ErrorStatus* result = nullptr) {
    AcDbLayerTable* layers = nullptr;
    if (db.getLayerTable(layers, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
    auto* record = new AcDbLayerTableRecord;
    AcDbObjectId id;
    // The record is not in a table yet, so setName cannot look for duplicates; that falls to add.
    // A bad name may be caught in either step, and status carries whichever error came first.
    Acad::ErrorStatus status = record->setName(name);
    if (status == Acad::eOk) status = layers->add(id, record);
    // Only an accepted record is closed, because the database then owns it. A refused one is still
    // ours and would leak without the delete.
    if (status == Acad::eOk) {
        record->close();
    } else {
        delete record;
    }
    layers->close();
    if (result) *result = status;
    return id;
}

// Names come out in iteration order, without erased records. An empty result means that the table
// could not be opened, as a new database already has layer 0.
std::vector<CString> LayerNames(AcDbDatabase& db) {
    std::vector<CString> names;
    AcDbLayerTable* layers = nullptr;
    if (db.getLayerTable(layers) != Acad::eOk) return names;
    AcDbLayerTableIterator* it = nullptr;
    layers->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbLayerTableRecord* record = nullptr;
        if (it->getRecord(record, AcDb::kForRead) == Acad::eOk) {
            CString name;
            record->getName(name);
            names.push_back(name);
            record->close();
        }
    }
    // The iterator walks the open table, so it goes first and the table is closed after it.
    delete it;
    layers->close();
    return names;
}

TEST(Tables, RecordsAreAddedInTableOrderAndNamesIgnoreCase) {
    AcDbDatabase db;
    const AcDbObjectId beams = AddLayer(db, L"Beams");
    const AcDbObjectId slabs = AddLayer(db, L"Slabs");
    ASSERT_FALSE(beams.isNull());
    ASSERT_FALSE(slabs.isNull());
    EXPECT_EQ(LayerNames(db), (std::vector<CString>{L"0", L"Beams", L"Slabs"}));
    Acad::ErrorStatus status = Acad::eOk;
    // Differs from Beams only in case, which is enough to count as a duplicate.
    EXPECT_TRUE(AddLayer(db, L"BEAMS", &status).isNull());
    EXPECT_EQ(status, Acad::eDuplicateRecordName);
    EXPECT_TRUE(AddLayer(db, L"", &status).isNull());
    EXPECT_EQ(status, Acad::eInvalidSymbolTableName);
    // The character < is not allowed in symbol names, and the error is the same as for an empty
    // name.
    EXPECT_TRUE(AddLayer(db, L"a<b", &status).isNull());
    EXPECT_EQ(status, Acad::eInvalidSymbolTableName);

    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers), Acad::eOk);
    AcDbObjectId found;
    // Lookup ignores case as well and finds the record stored as Beams.
    EXPECT_EQ(layers->getAt(L"beams", found), Acad::eOk);
    EXPECT_EQ(found, beams);
    EXPECT_TRUE(layers->has(slabs));
    EXPECT_FALSE(layers->has(L"Walls"));
    EXPECT_EQ(layers->getAt(L"Walls", found), Acad::eKeyNotFound);
    // A table open for read takes no records.
    auto* record = new AcDbLayerTableRecord;
    record->setName(L"Walls");
    EXPECT_EQ(layers->add(record), Acad::eNotOpenForWrite);
    // The table refused the record, so it is still ours to delete.
    delete record;
    layers->close();
}

TEST(Tables, RenamingChecksTheTable) {
    AcDbDatabase db;
    const AcDbObjectId beams = AddLayer(db, L"Beams");
    AcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, beams, AcDb::kForWrite), Acad::eOk);
    // The record is now in the database, so setName itself compares the new name with the other
    // records of the table, unlike in AddLayer.
    EXPECT_EQ(record->setName(L"0"), Acad::eDuplicateRecordName);
    EXPECT_EQ(record->setName(L"BEAMS"), Acad::eOk);  // its own name in another case
    EXPECT_EQ(record->setName(L"Columns"), Acad::eOk);
    record->close();
    // Renaming changes the record in place: no trace of Beams is left, and the position after
    // layer 0 stays.
    EXPECT_EQ(LayerNames(db), (std::vector<CString>{L"0", L"Columns"}));
}

TEST(Tables, IteratorsSkipErasedRecords) {
    AcDbDatabase db;
    AddLayer(db, L"A");
    const AcDbObjectId b = AddLayer(db, L"B");
    AddLayer(db, L"C");
    AcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, b, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(record->erase(), Acad::eOk);
    record->close();
    EXPECT_EQ(LayerNames(db), (std::vector<CString>{L"0", L"A", L"C"}));
    // The erased record's name is free again.
    EXPECT_FALSE(AddLayer(db, L"B").isNull());
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers), Acad::eOk);
    AcDbLayerTableIterator* it = nullptr;
    // The false asks for erased records too, and step has to be given the same flags, or it would
    // skip them again. The walk meets 0, A, the erased B, C and the new B: five records.
    layers->newIterator(it, true, false);
    int all = 0;
    for (; !it->done(); it->step(true, false)) ++all;
    delete it;
    EXPECT_EQ(all, 5);
    layers->close();
}

TEST(Tables, LayerRecordStates) {
    AcDbDatabase db;
    const AcDbObjectId id = AddLayer(db, L"Rebar");
    AcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_FALSE(record->isFrozen());
    // A new layer starts with colour index 7; the RGB colour set below replaces it.
    EXPECT_EQ(record->color().colorIndex(), 7);
    record->setIsLocked(true);
    EXPECT_EQ(record->setIsFrozen(true), Acad::eOk);
    record->setIsOff(true);
    AcCmColor color;
    color.setRGB(10, 20, 30);
    record->setColor(color);
    record->setLinetypeObjectId(db.continuousLinetype());
    // Closing and reopening for read shows that the values are kept in the record and do not
    // depend on the write open.
    record->close();
    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(record->isLocked());
    EXPECT_TRUE(record->isFrozen());
    EXPECT_TRUE(record->isOff());
    // Never set above, so it shows that locking, freezing and switching off leave the hidden flag
    // alone.
    EXPECT_FALSE(record->isHidden());
    EXPECT_EQ(record->color().red(), 10);
    EXPECT_EQ(record->color().blue(), 30);
    EXPECT_EQ(record->linetypeObjectId(), db.continuousLinetype());
    record->close();
}

TEST(Tables, ViewportTableTakesSeveralRecordsOfOneName) {
    AcDbDatabase db;
    AcDbViewportTable* viewports = nullptr;
    ASSERT_EQ(db.getViewportTable(viewports, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId first;
    // A new database already has one viewport record of this name, which makes the one added below
    // the second.
    ASSERT_EQ(viewports->getAt(L"*Active", first), Acad::eOk);
    auto* second = new AcDbViewportTableRecord;
    second->setName(L"*Active");
    second->setLowerLeftCorner(AcGePoint2d(400, 400));
    second->setUpperRightCorner(AcGePoint2d(800, 800));
    second->setViewDirection(AcDb::kTopView);
    second->setVisualStyle(AcDbObjectId::kNull);
    second->setCenterPoint(AcGePoint2d(5, 6));
    second->setHeight(100);
    second->setWidth(200);
    AcDbObjectId secondId;
    // A layer table would refuse this name as a duplicate. The viewport table accepts it, since
    // the records sharing a name together describe one arrangement of tiled viewports.
    ASSERT_EQ(viewports->add(secondId, second), Acad::eOk);
    second->close();
    AcDbObjectId found;
    EXPECT_EQ(viewports->getAt(L"*ACTIVE", found), Acad::eOk);
    EXPECT_EQ(found, first);  // the first of that name
    viewports->close();
    AcDbViewportTableRecord* record = nullptr;
    // Lookup by name stops at the first record, so the second can only be reached through the id
    // that add returned.
    ASSERT_EQ(acdbOpenObject(record, secondId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(record->lowerLeftCorner(), AcGePoint2d(400, 400));
    EXPECT_EQ(record->upperRightCorner(), AcGePoint2d(800, 800));
    EXPECT_EQ(record->centerPoint(), AcGePoint2d(5, 6));
    EXPECT_EQ(record->height(), 100.0);
    EXPECT_EQ(record->width(), 200.0);
    EXPECT_TRUE(record->visualStyle().isNull());
    record->close();
}

TEST(Tables, ViewRecordsCloneWithTheirValues) {
    AcDbDatabase db;
    AcDbViewTable* views = nullptr;
    ASSERT_EQ(db.getViewTable(views, AcDb::kForWrite), Acad::eOk);
    auto* view = new AcDbViewTableRecord;
    view->setName(L"Plan");
    view->setTarget(AcGePoint3d(1, 2, 3));
    view->setCenterPoint(AcGePoint2d(10, 20));
    AcDbObjectId id;
    ASSERT_EQ(views->add(id, view), Acad::eOk);
    view->close();
    views->close();
    AcDbViewTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForRead), Acad::eOk);
    // The clone is a separate object outside the database: it stays usable after the original is
    // closed, and the caller has to delete it.
    auto* copy = AcDbViewTableRecord::cast(record->clone());
    record->close();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isNewObject());
    EXPECT_EQ(copy->target(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(copy->centerPoint(), AcGePoint2d(10, 20));
    CString name;
    copy->getName(name);
    EXPECT_EQ(name, CString(L"Plan"));
    delete copy;
}

TEST(Tables, ModelSpaceKeepsEntitiesInAppendOrder) {
    AcDbDatabase db;
    std::vector<AcDbObjectId> ids;
    // The x coordinate follows the loop index only to keep the segments apart; the test compares
    // ids.
    for (int i = 0; i < 5; ++i) ids.push_back(AppendSegment(db, AcGePoint3d(i, 0, 0)));
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    ASSERT_EQ(space->newIterator(it), Acad::eOk);
    std::vector<AcDbObjectId> walked;
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        it->getEntityId(id);
        walked.push_back(id);
    }
    EXPECT_EQ(walked, ids);
    // Positions count from 0 in append order, and an id that is not in the block gives -1.
    EXPECT_EQ(space->indexOf(ids[3]), 3);
    EXPECT_EQ(space->indexOf(AcDbObjectId::kNull), -1);
    // seek stops on the entity itself, so one step is needed to get from ids[2] to ids[3].
    EXPECT_EQ(it->seek(ids[2]), Acad::eOk);
    it->step();
    AcDbObjectId next;
    it->getEntityId(next);
    EXPECT_EQ(next, ids[3]);
    delete it;
    EXPECT_TRUE(space->isModelSpace());
    space->close();
}

TEST(Tables, LayoutBlocksCannotBeErased) {
    AcDbDatabase db;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    // The block is open for write, so the refusal comes from what the block is and not from how it
    // was opened.
    EXPECT_EQ(space->erase(), Acad::eCannotBeErasedByCaller);
    space->close();
    EXPECT_FALSE(db.modelSpaceId().isErased());
}

}  // namespace
