/*
 * Drives CGUtilDb::append, with and without a layer name, against the database of a
 * vqtest::HostSession and checks the return value together with the state the line is left in.
 * What ties the tests together is ownership. After a nonzero result the line belongs to the
 * database and stays open for write, so the caller closes it and must not delete it. After 0 the
 * line is still a new object outside any database, and the caller has to dispose of it.
 */
#include "support/arxbase/GUtilDb.h"

#include <gtest/gtest.h>

#include "host/db/core/DbTestHooks.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "support/arxbase/VqLayer.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

class CGUtilDbAppend : public vqtest::HostSession {
  protected:
    // Copies the ids out and closes both the block table and the model space record before
    // returning, so the tests never hold a container open while they append or reopen entities.
    AcDbObjectIdArray modelSpaceIds() {
        AcDbBlockTable* table = nullptr;
        AcDbBlockTableRecord* modelSpace = nullptr;
        database()->getBlockTable(table, AcDb::kForRead);
        table->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForRead);
        table->close();
        AcDbObjectIdArray ids;
        for (AcDbObjectId id : modelSpace->entityIds()) ids.append(id);
        modelSpace->close();
        return ids;
    }
};

TEST_F(CGUtilDbAppend, AppendsToModelSpaceAndLeavesTheEntityOpenForWrite) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbObjectId id;
    // Fatal on failure, since the lines below close the entity and reopen it through id.
    ASSERT_NE(CGUtilDb::append(line, id), 0);
    EXPECT_FALSE(id.isNull());
    EXPECT_EQ(line->objectId(), id);
    EXPECT_EQ(line->database(), database());
    EXPECT_TRUE(line->isWriteEnabled());
    EXPECT_EQ(line->close(), Acad::eOk);
    // The caller may open it again once closed.
    AcDbEntity* reopened = nullptr;
    // Opening for write needs the close above: an entity still open for write would refuse a
    // second open.
    ASSERT_EQ(acdbOpenAcDbEntity(reopened, id, AcDb::kForWrite), Acad::eOk);
    reopened->close();
    EXPECT_EQ(modelSpaceIds().length(), 1);
}

TEST_F(CGUtilDbAppend, ARefusedAppendLeavesTheEntityToTheCaller) {
    // The refusal stays in force until the last line of the test sets it back to eOk.
    vqdb::testhooks::RefuseAppends(database());
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(line, id), 0);
    EXPECT_TRUE(line->isNewObject());
    EXPECT_EQ(line->database(), nullptr);
    // The caller deletes it: under AddressSanitizer neither a leak nor a second free.
    delete line;
    EXPECT_EQ(modelSpaceIds().length(), 0);
    vqdb::testhooks::RefuseAppends(database(), Acad::eOk);
}

TEST_F(CGUtilDbAppend, NothingToAppendToWithoutAWorkingDatabase) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // The line can live on the stack because both appends are expected to fail, so no database
    // takes it over.
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(&line, id), 0);
    EXPECT_EQ(CGUtilDb::append(nullptr, id), 0);
    EXPECT_TRUE(line.isNewObject());
}

TEST_F(CGUtilDbAppend, OnANamedLayer) {
    AcDbObjectId layerId;
    AcCmColor color;
    color.setColorIndex(1);
    ASSERT_NE(
        VqLayer::CreateNewLayer(database(), L"tempLayerName", color, AcDbObjectId(), layerId, 0),
        0);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbObjectId id;
    ASSERT_NE(CGUtilDb::append(line, L"tempLayerName", id), 0);
    // The name must resolve to the very record made above, hence the comparison of ids.
    EXPECT_EQ(line->layerId(), layerId);
    line->close();

    // A layer the drawing lacks appends nothing.
    auto* other = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    EXPECT_EQ(CGUtilDb::append(other, L"NoSuchLayer", id), 0);
    EXPECT_TRUE(other->isNewObject());
    delete other;
    // Counts the first line only; the refused one never reached model space.
    EXPECT_EQ(modelSpaceIds().length(), 1);
}

}  // namespace
