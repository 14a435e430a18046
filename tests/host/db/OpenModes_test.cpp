/*
 * Pins down the open and close protocol of database objects: which opens may coexist, which status
 * a refusal returns, and who owns an object before and after it is appended. The tests share a
 * fixture that gives each its own database with one segment in model space. The fixture also
 * compares a count of open-state violations before and after, so a test that provokes violations
 * on purpose has to raise the expected count itself. Refusals that need no real conflict are
 * forced through the test hooks.
 */
#include <gtest/gtest.h>

#include "DbTestUtil.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/DbTestHooks.h"
#include "host/db/core/ObjectAccess.h"

namespace {

using vqdbtest::AppendSegment;
using vqdbtest::TestSegment;

// The id, not a pointer, is what the tests share: each opens the segment in the mode it needs and
// has to close it again.
class OpenModes : public ::testing::Test {
  protected:
    void SetUp() override {
        // A snapshot, so that TearDown measures only what this test adds to the count.
        violationsBefore = vqdb::testhooks::OpenStateViolations();
        id = AppendSegment(db);
        ASSERT_FALSE(id.isNull());
    }
    void TearDown() override {
        EXPECT_EQ(vqdb::testhooks::OpenStateViolations(), violationsBefore);
    }

    AcDbDatabase db;
    AcDbObjectId id;
    int violationsBefore = 0;
};

TEST_F(OpenModes, ManyReadersOneWriter) {
    AcDbEntity* a = nullptr;
    AcDbEntity* b = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(a, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenAcDbEntity(b, id, AcDb::kForRead), Acad::eOk);
    // Both opens give the same object, so a close through either pointer ends just one of the two
    // read opens.
    EXPECT_EQ(a, b);
    AcDbEntity* writer = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(writer, id, AcDb::kForWrite), Acad::eWasOpenForRead);
    EXPECT_EQ(writer, nullptr);
    // Two readers: no upgrade.
    EXPECT_EQ(a->upgradeOpen(), Acad::eWasOpenForRead);
    EXPECT_EQ(b->close(), Acad::eOk);
    // With b closed, one reader is left, and that reader may turn its own open into a write open.
    EXPECT_EQ(a->upgradeOpen(), Acad::eOk);
    EXPECT_TRUE(a->isWriteEnabled());
    EXPECT_EQ(a->close(), Acad::eOk);
    // The object still exists after its last close because the database holds it. The surplus
    // close is answered with a status and does not count as a violation, or TearDown would fail.
    EXPECT_EQ(a->close(), Acad::eNotOpenForRead);
}

TEST_F(OpenModes, SecondWriterAndReaderAreRefusedWhileOpenForWrite) {
    AcDbEntity* writer = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(writer, id, AcDb::kForWrite), Acad::eOk);
    AcDbEntity* other = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(other, id, AcDb::kForWrite), Acad::eWasOpenForWrite);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(acdbOpenAcDbEntity(other, id, AcDb::kForRead), Acad::eWasOpenForWrite);
    // A notify open is granted even while a writer has the object, where a read open was just
    // refused.
    AcDbObject* notified = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(notified, id, AcDb::kForNotify), Acad::eOk);
    // Both pointers name the same object, so the two closes through notified also end the open
    // made through writer. That is why writer has no close of its own.
    EXPECT_EQ(notified->close(), Acad::eOk);  // ends the write open
    EXPECT_EQ(notified->close(), Acad::eOk);  // then the notify open
    // Succeeds only if both earlier opens have really ended.
    EXPECT_EQ(acdbOpenAcDbEntity(other, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(other->downgradeOpen(), Acad::eOk);
    EXPECT_TRUE(other->isReadEnabled());
    EXPECT_FALSE(other->isWriteEnabled());
    other->close();
}

TEST_F(OpenModes, WrongClassGives46) {
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, id, AcDb::kForRead), Acad::eNotThatKindOfClass);
    // Fixes the numeric value too, for code that sees the status as a plain number.
    EXPECT_EQ(static_cast<int>(Acad::eNotThatKindOfClass), 46);
    EXPECT_EQ(record, nullptr);
    AcDbEntity* entity = nullptr;
    // A layer record is a database object but not an entity, so the class check refuses it.
    EXPECT_EQ(acdbOpenAcDbEntity(entity, db.layerZero(), AcDb::kForRead),
              Acad::eNotThatKindOfClass);
    // A refused open leaves the object unopened.
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->close();
    AcDbCurve* curve = nullptr;
    // The class check accepts base classes: the segment opens as an AcDbCurve although its own
    // class is TestSegment.
    EXPECT_EQ(acdbOpenObject(curve, id, AcDb::kForRead), Acad::eOk);
    curve->close();
}

TEST_F(OpenModes, NullAndUnknownIdsFail) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
    AcDbObjectId forward;
    // Passing true creates an id for a handle that has no object yet. Such an id is not null, so
    // this open takes a different path from the kNull case above.
    ASSERT_EQ(db.getAcDbObjectId(forward, true, AcDbHandle(0x7777)), Acad::eOk);
    EXPECT_NE(acdbOpenAcDbObject(object, forward, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(object, nullptr);
}

TEST_F(OpenModes, ErasedObjectsOpenOnlyWhenAsked) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    // Erasing needs a write open. This refusal is only a returned status, whereas the setters in
    // SettersNeedAWriteOpen also raise the violation count.
    EXPECT_EQ(entity->erase(), Acad::eNotOpenForWrite);
    ASSERT_EQ(entity->upgradeOpen(), Acad::eOk);
    EXPECT_EQ(entity->erase(), Acad::eOk);
    EXPECT_TRUE(entity->isErased());
    EXPECT_EQ(entity->erase(), Acad::eWasErased);
    entity->close();
    EXPECT_TRUE(id.isErased());
    // With undo recording on, an erased object stays in the database: its id remains valid, and
    // isLive is what tells it apart from one in use.
    EXPECT_TRUE(id.isValid());
    EXPECT_FALSE(vqdb::ObjectAccess::isLive(id));
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eWasErased);
    EXPECT_EQ(entity, nullptr);
    // The last argument asks for erased objects as well; without it the open above gave eWasErased
    // and a null pointer.
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite, true), Acad::eOk);
    // erase(false) brings the object back, and a second call finds nothing to undo.
    EXPECT_EQ(entity->erase(false), Acad::eOk);
    EXPECT_EQ(entity->erase(false), Acad::eWasNotErased);
    entity->close();
    EXPECT_FALSE(id.isErased());
    EXPECT_FALSE(id.isPermanentlyErased());
}

TEST_F(OpenModes, ErasingWithUndoOffIsForGood) {
    // Has to come before the erase: without undo recording there is no way back, so the object
    // need not be kept.
    db.disableUndoRecording(true);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->erase(), Acad::eOk);
    // The pointer dangles after this close, so the checks that follow use only the id.
    EXPECT_EQ(entity->close(), Acad::eOk);  // deleted here
    EXPECT_TRUE(id.isErased());
    EXPECT_TRUE(id.isPermanentlyErased());
    EXPECT_FALSE(id.isValid());
    // Asking for erased objects does not help here, because the object itself is gone.
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead, true), Acad::ePermanentlyErased);
}

TEST_F(OpenModes, SettersNeedAWriteOpen) {
    const int before = vqdb::testhooks::OpenStateViolations();
    TestSegment* segment = nullptr;
    ASSERT_EQ(acdbOpenObject(segment, id, AcDb::kForRead), Acad::eOk);
    // Each refused setter adds one violation, so this pair adds two.
    EXPECT_EQ(segment->setColorIndex(1), Acad::eNotOpenForWrite);
    EXPECT_EQ(segment->setEnd(AcGePoint3d(5, 5, 0)), Acad::eNotOpenForWrite);
    // The refused colour index 1 was not stored.
    EXPECT_EQ(segment->colorIndex(), 256);
    segment->close();
    EXPECT_EQ(vqdb::testhooks::OpenStateViolations(), before + 2);
    // Moves the baseline along with the two deliberate violations, so that TearDown still finds
    // the counts equal.
    violationsBefore += 2;
}

TEST_F(OpenModes, ForcedRefusalsAreLifted) {
    vqdb::testhooks::RefuseOpen(id);
    AcDbEntity* entity = nullptr;
    // Nobody has the segment open; the status comes from the hook, which uses eWasOpenForWrite
    // unless it is given another one, as for the group dictionary below.
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eWasOpenForWrite);
    vqdb::testhooks::AllowOpen(id);
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    entity->close();

    vqdb::testhooks::RefuseOpen(db.groupDictionaryId(), Acad::eInvalidOpenState);
    AcDbDictionary* groups = nullptr;
    EXPECT_EQ(db.getGroupDictionary(groups, AcDb::kForWrite), Acad::eInvalidOpenState);
    EXPECT_EQ(groups, nullptr);
}

TEST_F(OpenModes, ObjectsOutsideAnyDatabase) {
    // An object that was never added to a database counts as open for write from construction, so
    // its setters work without an open.
    TestSegment onStack(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    EXPECT_TRUE(onStack.isNewObject());
    EXPECT_TRUE(onStack.isWriteEnabled());
    EXPECT_TRUE(onStack.isReadEnabled());
    EXPECT_EQ(onStack.database(), nullptr);
    EXPECT_TRUE(onStack.objectId().isNull());
    EXPECT_EQ(onStack.setColorIndex(3), Acad::eOk);
    // Close and erase have no meaning without a database. The caller ends the object's life
    // instead, by scope here and by delete for the heap object below.
    EXPECT_EQ(onStack.close(), Acad::eNotInDatabase);
    EXPECT_EQ(onStack.erase(), Acad::eNotInDatabase);
    auto* onHeap = new TestSegment;
    delete onHeap;
}

TEST_F(OpenModes, RefusedAppendsLeaveTheEntityToTheCaller) {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    auto* segment = new TestSegment;
    AcDbObjectId newId;
    // The block is open for read only, so the append is refused and the null database shows that
    // the segment still belongs to the caller.
    EXPECT_EQ(space->appendAcDbEntity(newId, segment), Acad::eNotOpenForWrite);
    EXPECT_EQ(segment->database(), nullptr);
    ASSERT_EQ(space->upgradeOpen(), Acad::eOk);
    vqdb::testhooks::RefuseAppends(&db);
    EXPECT_NE(space->appendAcDbEntity(newId, segment), Acad::eOk);
    EXPECT_EQ(segment->database(), nullptr);
    // Passing eOk as the status lifts the forced refusal, so the appends below reach the ordinary
    // checks.
    vqdb::testhooks::RefuseAppends(&db, Acad::eOk);
    EXPECT_EQ(space->appendAcDbEntity(newId, nullptr), Acad::eNullEntityPointer);
    ASSERT_EQ(space->appendAcDbEntity(newId, segment), Acad::eOk);
    // An entity that is in a database cannot be appended again.
    EXPECT_EQ(space->appendAcDbEntity(newId, segment), Acad::eAlreadyInDb);
    // Once appended, the segment belongs to the database and is closed, never deleted by the
    // caller. The same pointer had survived two refusals before that.
    segment->close();
    space->close();
    auto* outsider = new TestSegment;
    delete outsider;
}

TEST_F(OpenModes, OwnershipAndDatabaseOfObjects) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entity->objectId(), id);
    EXPECT_EQ(entity->ownerId(), db.modelSpaceId());
    // For an entity directly in model space, owner and block are the same record.
    EXPECT_EQ(entity->blockId(), db.modelSpaceId());
    EXPECT_EQ(entity->database(), &db);
    AcDbHandle handle;
    entity->getAcDbHandle(handle);
    EXPECT_EQ(handle, id.handle());
    entity->close();
}

TEST_F(OpenModes, ObjectsStillOpenAreFreedWithTheirDatabase) {
    auto other = std::make_unique<AcDbDatabase>();
    const AcDbObjectId otherId = AppendSegment(*other);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, otherId, AcDb::kForWrite), Acad::eOk);
    // The segment is deliberately left open for write. The database frees it regardless of its
    // open state, and entity must not be used afterwards.
    other.reset();  // no leak, no crash
}

}  // namespace
