/*
 * Checks two ways of giving objects chosen handles: MoveDrawing, which carries a whole drawing
 * into an empty database and maps each handle, and HandleForNextObject, which offers one handle to
 * the next object appended. The move tests take the ids with IdsOf beforehand and compare them
 * afterwards, because an id must go on naming the same object while its handle and database
 * change. The last test follows the handle numbering through a chain of appends, so its steps
 * depend on their order.
 */
#include "host/db/core/DrawingTransfer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "DbTestUtil.h"
#include "host/db/core/ObjectAccess.h"

namespace {

using vqdbtest::AppendSegment;

constexpr std::uint64_t kLift = 0x1000;

// Adding a constant keeps handles distinct and in the same order, as a move requires: 0x500
// becomes 0x1500.
AcDbHandle Lifted(const AcDbHandle& handle) { return AcDbHandle(handle.value() + kLift); }

// Copies the ids into a vector so that == compares them one by one, order included.
std::vector<AcDbObjectId> IdsOf(const AcDbDatabase& db) {
    AcDbObjectIdArray ids;
    db.getObjectIds(ids);
    return std::vector<AcDbObjectId>(ids.begin(), ids.end());
}

TEST(DrawingTransfer, MovesTheObjectsThemselvesUnderTheirNewHandles) {
    // Held by pointer so that the source can be destroyed halfway through the test, before the
    // moved objects are looked at.
    auto source = std::make_unique<AcDbDatabase>();
    const AcDbObjectId first =
        AppendSegment(*source, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    const AcDbObjectId second =
        AppendSegment(*source, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 4000, 0));
    const std::uint64_t firstHandle = first.handle().value();
    AcDbObjectId lookedUp;  // a handle named before its object was read
    // Passing true creates an id for a handle that has no object yet. The move has to carry such
    // an id too: afterwards it has the lifted handle and is still not valid.
    ASSERT_EQ(source->getAcDbObjectId(lookedUp, true, AcDbHandle(0x500)), Acad::eOk);
    // The integer form of the id is taken before the move and must lead back to the same id after
    // it.
    const std::int64_t oldId = first.asOldId();
    const AcDbObjectId modelSpace = source->modelSpaceId();
    const AcDbObjectId layerZero = source->layerZero();
    const std::vector<AcDbObjectId> before = IdsOf(*source);

    // The first argument is false so that the target starts without a drawing; the refusal test
    // passes true there to get one that is not empty.
    AcDbDatabase target(false, true);
    CString message;
    ASSERT_EQ(vqdb::MoveDrawing(*source, target, Lifted, message), Acad::eOk) << message.ToUtf8();
    // Nothing is left in the source; it may go while the target keeps every object.
    EXPECT_EQ(source->approxNumObjects(), 0u);
    EXPECT_TRUE(source->modelSpaceId().isNull());
    EXPECT_TRUE(IdsOf(*source).empty());
    source.reset();

    // The ids held before name the same objects, now of the target under the new handles.
    EXPECT_EQ(IdsOf(target), before);
    EXPECT_EQ(first.database(), &target);
    EXPECT_EQ(first.handle().value(), firstHandle + kLift);
    AcDbObjectId found;
    ASSERT_EQ(target.getAcDbObjectId(found, false, first.handle()), Acad::eOk);
    EXPECT_EQ(found, first);
    // The old handle must not linger as a second way to the object.
    EXPECT_EQ(target.getAcDbObjectId(found, false, AcDbHandle(firstHandle)), Acad::eUnknownHandle);
    EXPECT_EQ(AcDbObjectId().setFromOldId(oldId), first);
    EXPECT_EQ(lookedUp.handle().value(), 0x500 + kLift);
    EXPECT_FALSE(lookedUp.isValid());
    EXPECT_EQ(target.modelSpaceId(), modelSpace);
    EXPECT_EQ(target.clayer(), layerZero);

    // Owners and what they own are as they were; the block still finds its entities by handle.
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, modelSpace, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(space->entityIds(), (std::vector<AcDbObjectId>{first, second}));
    EXPECT_EQ(space->indexOf(second), 1);
    space->close();
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, second, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entity->ownerId(), modelSpace);
    EXPECT_EQ(entity->database(), &target);
    entity->close();

    // New objects get handles above every moved one.
    const AcDbObjectId added = AppendSegment(target);
    ASSERT_TRUE(added.isValid());
    // The highest handle known here, 0x1500, belongs to the id without an object, and it still
    // counts when new handles are chosen.
    EXPECT_GT(added.handle().value(), 0x500 + kLift);
}

// One refused move: handleOf maps old handles to new ones, the two flags prepare the target and
// the source, and status is the expected result.
struct Refusal {
    const char* what;
    std::function<AcDbHandle(const AcDbHandle&)> handleOf;
    bool targetHoldsADrawing;
    bool objectOpen;
    Acad::ErrorStatus status;
};

// A refused move leaves both databases as they were.
TEST(DrawingTransfer, RefusesWhatWouldLoseOrMixObjects) {
    // Each row breaks one condition. In the reversed row 0x10 maps to 0xFFFF0 and 0x20 to 0xFFFE0,
    // so the handles stay distinct and only their order is wrong.
    const Refusal refusals[] = {
        {"target holds objects", Lifted, true, false, Acad::eWrongDatabase},
        {"an object is open", Lifted, false, true, Acad::eWasOpenForWrite},
        {"order of handles reversed",
         [](const AcDbHandle& h) { return AcDbHandle(0x100000 - h.value()); }, false, false,
         Acad::eInvalidInput},
        {"two objects under one handle", [](const AcDbHandle&) { return AcDbHandle(0x77); }, false,
         false, Acad::eInvalidInput},
        {"a null handle", [](const AcDbHandle&) { return AcDbHandle(); }, false, false,
         Acad::eInvalidInput},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        AcDbDatabase source;
        const AcDbObjectId segment = AppendSegment(source);
        const std::vector<AcDbObjectId> sourceIds = IdsOf(source);
        const std::uint64_t handle = segment.handle().value();
        AcDbDatabase target(refusal.targetHoldsADrawing, true);
        const std::vector<AcDbObjectId> targetIds = IdsOf(target);
        AcDbEntity* open = nullptr;
        if (refusal.objectOpen) {
            ASSERT_EQ(acdbOpenObject(open, segment, AcDb::kForWrite), Acad::eOk);
        }
        CString message;
        EXPECT_EQ(vqdb::MoveDrawing(source, target, refusal.handleOf, message), refusal.status);
        EXPECT_FALSE(message.IsEmpty());
        // Closed only after the call, since the open entity is what that row is about.
        if (open != nullptr) open->close();
        EXPECT_EQ(IdsOf(source), sourceIds);
        EXPECT_EQ(IdsOf(target), targetIds);
        EXPECT_EQ(segment.database(), &source);
        EXPECT_EQ(segment.handle().value(), handle);
        AcDbObjectId found;
        EXPECT_EQ(source.getAcDbObjectId(found, false, AcDbHandle(handle)), Acad::eOk);
        EXPECT_EQ(found, segment);
    }
}

TEST(DrawingTransfer, TheNextObjectAddedTakesTheHandleGiven) {
    AcDbDatabase db;
    AcDbObjectId named;  // named by another object before it was read
    ASSERT_EQ(db.getAcDbObjectId(named, true, AcDbHandle(0x7000)), Acad::eOk);
    AcDbObjectId given;
    {
        // The offer lasts as long as this object does, so the append has to happen inside the
        // braces.
        const vqdb::HandleForNextObject fileHandle(db, AcDbHandle(0x7000));
        given = AppendSegment(db);
    }
    // The id created earlier for the handle is the one the new object receives, so references made
    // before the object existed now reach it.
    EXPECT_EQ(given, named);
    EXPECT_TRUE(named.isValid());
    EXPECT_EQ(vqdb::ObjectAccess::peek(named)->ownerId(), db.modelSpaceId());
    // Only the next one, and a handle given but not taken is forgotten.
    EXPECT_EQ(AppendSegment(db).handle().value(), 0x7001u);
    { const vqdb::HandleForNextObject unused(db, AcDbHandle(0x9000)); }
    // The unused 0x9000 leaves no trace in the numbering: the next handle is 0x7002, not 0x9001.
    EXPECT_EQ(AppendSegment(db).handle().value(), 0x7002u);
    { const vqdb::HandleForNextObject none(db, AcDbHandle()); }
    // A null handle asks for nothing, so the usual numbering goes on.
    EXPECT_EQ(AppendSegment(db).handle().value(), 0x7003u);
    // A handle that an object holds already is refused.
    {
        const vqdb::HandleForNextObject taken(db, AcDbHandle(0x7000));
        // The append fails and AppendSegment deletes its segment and returns the null id. Once the
        // offer is gone, appending works again.
        EXPECT_TRUE(AppendSegment(db).isNull());
    }
    EXPECT_TRUE(AppendSegment(db).isValid());
}

}  // namespace
