/*
 * Checks what a database holds when it is built and how it gives out, keeps and looks up handles
 * and object ids. Tests make a database of their own, so counts and handles don't depend on one
 * another. Tables, dictionaries and records are opened through the database or by id, examined and
 * closed again. The handle tests add objects through AppendSegment, where the database picks the
 * handle, or through addAcDbObjectWithHandle, where the test picks it, and then look them up by
 * handle or list them in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DbTestUtil.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/core/AcDbVisualStyle.h"
#include "host/db/core/ObjectAccess.h"

namespace {

using vqdbtest::AppendSegment;

// Goes through the symbol tables of a default drawing one after another. Ids found in one table
// are compared with the shortcuts of the database and with references from other tables, so that
// the records are shown to be linked and not merely present.
TEST(Database, DefaultDrawingHoldsTheStandardRecords) {
    AcDbDatabase db;
    EXPECT_FALSE(db.modelSpaceId().isNull());
    EXPECT_FALSE(db.paperSpaceId().isNull());
    EXPECT_FALSE(db.layerZero().isNull());
    EXPECT_EQ(db.clayer(), db.layerZero());

    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbObjectId model;
    EXPECT_EQ(blocks->getAt(L"*Model_Space", model), Acad::eOk);
    EXPECT_EQ(model, db.modelSpaceId());
    // Names are found whatever their case: the same record answers to *Model_Space and to
    // *MODEL_SPACE.
    EXPECT_TRUE(blocks->has(L"*MODEL_SPACE"));
    EXPECT_TRUE(blocks->has(ACDB_PAPER_SPACE));
    EXPECT_EQ(blocks->close(), Acad::eOk);

    AcDbLinetypeTable* linetypes = nullptr;
    ASSERT_EQ(db.getLinetypeTable(linetypes), Acad::eOk);
    AcDbObjectId continuous;
    EXPECT_EQ(linetypes->getAt(L"CONTINUOUS", continuous), Acad::eOk);
    EXPECT_EQ(continuous, db.continuousLinetype());
    EXPECT_TRUE(linetypes->has(L"ByLayer"));
    EXPECT_TRUE(linetypes->has(L"ByBlock"));
    linetypes->close();

    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers), Acad::eOk);
    AcDbLayerTableRecord* zero = nullptr;
    ASSERT_EQ(layers->getAt(L"0", zero, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(zero->color().colorIndex(), 7);
    // Uses the id found in the linetype table above, so layer 0 must point to that very record.
    EXPECT_EQ(zero->linetypeObjectId(), continuous);
    EXPECT_FALSE(zero->isLocked());
    zero->close();
    layers->close();

    AcDbRegAppTable* apps = nullptr;
    ASSERT_EQ(db.getRegAppTable(apps), Acad::eOk);
    EXPECT_TRUE(apps->has(L"ACAD"));
    apps->close();

    AcDbViewportTable* viewports = nullptr;
    ASSERT_EQ(db.getViewportTable(viewports), Acad::eOk);
    AcDbViewportTableRecord* active = nullptr;
    ASSERT_EQ(viewports->getAt(L"*Active", active, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(active->viewDirection().isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_FALSE(active->visualStyle().isNull());
    active->close();
    viewports->close();

    AcDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(db.getTextStyleTable(styles), Acad::eOk);
    EXPECT_TRUE(styles->has(L"Standard"));
    styles->close();
    AcDbViewTable* views = nullptr;
    ASSERT_EQ(db.getViewTable(views), Acad::eOk);
    views->close();
}

// Follows both routes to the standard dictionaries: by name in the named objects dictionary and
// through the getters of the database.
TEST(Database, DefaultDrawingHoldsTheNamedDictionaries) {
    AcDbDatabase db;
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(named), Acad::eOk);
    EXPECT_TRUE(named->has(L"ACAD_GROUP"));
    EXPECT_TRUE(named->has(L"ACAD_MATERIAL"));
    EXPECT_TRUE(named->has(L"ACAD_VISUALSTYLE"));
    named->close();

    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(db.getGroupDictionary(groups), Acad::eOk);
    EXPECT_EQ(groups->numEntries(), 0);
    groups->close();

    AcDbDictionary* materials = nullptr;
    ASSERT_EQ(db.getMaterialDictionary(materials), Acad::eOk);
    EXPECT_TRUE(materials->has(L"Global"));
    EXPECT_TRUE(materials->has(L"ByLayer"));
    EXPECT_TRUE(materials->has(L"ByBlock"));
    materials->close();

    AcDbDictionary* styles = nullptr;
    ASSERT_EQ(db.getVisualStyleDictionary(styles), Acad::eOk);
    AcDbObjectId realistic;
    AcDbObjectId wireframe;
    EXPECT_EQ(styles->getAt(L"Realistic", realistic), Acad::eOk);
    EXPECT_EQ(styles->getAt(L"2dWireframe", wireframe), Acad::eOk);
    EXPECT_NE(realistic, wireframe);
    // A failed lookup must leave the id null, so that a caller can't go on with a stale or
    // half-set id.
    AcDbObjectId missing;
    EXPECT_NE(styles->getAt(L"NoSuchStyle", missing), Acad::eOk);
    EXPECT_TRUE(missing.isNull());
    styles->close();
    AcDbVisualStyle* style = nullptr;
    // Opens the object behind the entry, since an entry with the right name might still lead to a
    // style of another type.
    ASSERT_EQ(acdbOpenObject(style, realistic, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(style->type(), AcDbVisualStyle::kRealistic);
    style->close();
}

// With false as first argument no standard records are built. The getters must then return an
// error and leave the pointer null, and the object count is 0. The handle tests below build on
// this empty state.
TEST(Database, WithoutDefaultDrawingIsEmpty) {
    AcDbDatabase db(false, true);
    EXPECT_TRUE(db.modelSpaceId().isNull());
    EXPECT_TRUE(db.clayer().isNull());
    AcDbBlockTable* blocks = nullptr;
    EXPECT_NE(db.getBlockTable(blocks), Acad::eOk);
    EXPECT_EQ(blocks, nullptr);
    AcDbDictionary* groups = nullptr;
    EXPECT_NE(db.getGroupDictionary(groups), Acad::eOk);
    EXPECT_EQ(groups, nullptr);
    EXPECT_EQ(db.approxNumObjects(), 0u);
}

TEST(Database, SettingsHaveTheirDefaults) {
    AcDbDatabase db;
    EXPECT_TRUE(db.tilemode());
    EXPECT_TRUE(db.undoRecording());
    db.disableUndoRecording(true);
    EXPECT_FALSE(db.undoRecording());
    // Switching off twice and on once turns recording on again, so this is a plain flag and not a
    // nesting count.
    db.disableUndoRecording(true);
    db.disableUndoRecording(false);
    EXPECT_TRUE(db.undoRecording());
    EXPECT_TRUE(db.ucsxdir().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(db.ucsydir().isEqualTo(AcGeVector3d::kYAxis));
    EXPECT_TRUE(db.ucsxdir().crossProduct(db.ucsydir()).isEqualTo(AcGeVector3d::kZAxis));
    // A system turned by 90 degrees about Z: its X axis is the world Y axis and its Y axis is the
    // world −X axis, still at right angles.
    EXPECT_EQ(db.setUcs(AcGePoint3d(1, 2, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)),
              Acad::eOk);
    EXPECT_TRUE(db.ucsxdir().isEqualTo(AcGeVector3d::kYAxis));
    // The second vector is a multiple of the first, so the two span no plane and can't be the axes
    // of a system.
    EXPECT_NE(db.setUcs(AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(2, 0, 0)), Acad::eOk);
    const wchar_t* name = nullptr;
    EXPECT_EQ(db.getFilename(name), Acad::eOk);
    EXPECT_STREQ(name, L"");
    EXPECT_NE(db.setClayer(AcDbObjectId::kNull), Acad::eOk);
    // This id is valid but names a block record. Like the null id before it, it is refused, and
    // the current layer stays as it was.
    EXPECT_NE(db.setClayer(db.modelSpaceId()), Acad::eOk);
    EXPECT_EQ(db.clayer(), db.layerZero());
}

// Ids must sort in the order of their handles, and a handle must lead back to the same id. The
// first pass has no predecessor, hence the check for null.
TEST(Database, HandlesAreUniqueIncreasingAndLookedUp) {
    AcDbDatabase db;
    AcDbObjectId previous;
    for (int i = 0; i < 50; ++i) {
        const AcDbObjectId id = AppendSegment(db);
        ASSERT_FALSE(id.isNull());
        EXPECT_EQ(id.database(), &db);
        if (!previous.isNull()) {
            EXPECT_GT(id.handle().value(), previous.handle().value());
            EXPECT_LT(previous, id);
        }
        AcDbObjectId found;
        EXPECT_EQ(db.getAcDbObjectId(found, false, id.handle()), Acad::eOk);
        EXPECT_EQ(found, id);
        previous = id;
    }
    AcDbObjectId unknown;
    // Without the create flag a lookup adds nothing: an unknown handle and the null handle both
    // give an error.
    EXPECT_NE(db.getAcDbObjectId(unknown, false, AcDbHandle(0xFFFFFF)), Acad::eOk);
    EXPECT_TRUE(unknown.isNull());
    EXPECT_NE(db.getAcDbObjectId(unknown, false, AcDbHandle()), Acad::eOk);
    // A handle looked up with the create flag gets an id without an object; later handles
    // are given above it.
    AcDbObjectId forward;
    ASSERT_EQ(db.getAcDbObjectId(forward, true, AcDbHandle(0x100000)), Acad::eOk);
    EXPECT_FALSE(forward.isNull());
    EXPECT_FALSE(forward.isValid());
    EXPECT_GT(AppendSegment(db).handle().value(), 0x100000u);
}

// An erased object keeps its handle and its id. The lookup still succeeds and reports the id as
// erased, so an old reference can't come to mean a newer object.
TEST(Database, HandlesAreNeverReusedAfterErasure) {
    AcDbDatabase db;
    // Set before the object is made and erased, so the rule is tested with no undo record taking
    // part.
    db.disableUndoRecording(true);
    const AcDbObjectId id = AppendSegment(db);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->erase(), Acad::eOk);
    entity->close();
    const AcDbObjectId next = AppendSegment(db);
    EXPECT_GT(next.handle().value(), id.handle().value());
    AcDbObjectId found;
    EXPECT_EQ(db.getAcDbObjectId(found, false, id.handle()), Acad::eOk);
    EXPECT_TRUE(found.isErased());
}

// The text form is hexadecimal in capitals without leading zeros, and null reads 0. Parsing takes
// either case and up to 16 digits, the width of 64 bits.
TEST(Database, HandleText) {
    AcDbHandle handle(0x1A2Bu);
    EXPECT_EQ(handle.toString(), CString(L"1A2B"));
    AcDbHandle parsed;
    EXPECT_TRUE(parsed.fromString(L"1a2b"));
    EXPECT_EQ(parsed.value(), 0x1A2Bu);
    EXPECT_FALSE(parsed.fromString(L""));
    EXPECT_FALSE(parsed.fromString(L"12G"));
    // With 17 digits the value would not fit into 64 bits. The check after it shows that a failed
    // parse leaves the earlier value alone.
    EXPECT_FALSE(parsed.fromString(L"12345678901234567"));
    EXPECT_EQ(parsed.value(), 0x1A2Bu);
    EXPECT_TRUE(parsed.fromString(L"FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(parsed.value(), ~std::uint64_t{0});
    EXPECT_EQ(AcDbHandle().toString(), CString(L"0"));
    EXPECT_TRUE(AcDbHandle().isNull());
}

// An old id is an integer that may come from anywhere, so turning it back has to check it first.
// Numbers that match no id give null, as does an id whose database is gone.
TEST(Database, OldIdsRoundTripAndRejectGarbage) {
    // Held on the heap so that it can be deleted in the middle of the test.
    auto db = std::make_unique<AcDbDatabase>();
    const AcDbObjectId id = AppendSegment(*db);
    AcDbObjectId back;
    back.setFromOldId(id.asOldId());
    EXPECT_EQ(back, id);
    EXPECT_EQ(AcDbObjectId::kNull.asOldId(), 0);
    for (std::int64_t garbage : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1},
                                 std::int64_t{0x7FFFFFFF00000001}, id.asOldId() + 100000}) {
        back.setFromOldId(garbage);
        EXPECT_TRUE(back.isNull()) << garbage;
    }
    const std::int64_t old = id.asOldId();
    db.reset();
    // The number was good until the database was deleted. It must be judged without touching the
    // freed memory.
    back.setFromOldId(old);
    EXPECT_TRUE(back.isNull());
}

// Two default drawings are built the same way, so their model spaces have equal handles. The ids
// differ all the same, because the database is part of an id's identity.
TEST(Database, IdsOfTwoDatabasesDiffer) {
    AcDbDatabase a;
    AcDbDatabase b;
    EXPECT_NE(a.modelSpaceId(), b.modelSpaceId());
    EXPECT_EQ(a.modelSpaceId().handle(), b.modelSpaceId().handle());
    // Exactly one of the two comparisons holds, which sorting needs for ids that are not equal.
    EXPECT_TRUE((a.modelSpaceId() < b.modelSpaceId()) != (b.modelSpaceId() < a.modelSpaceId()));
    EXPECT_EQ(AcDbDatabase::fromSerialNumber(a.serialNumber()), &a);
    EXPECT_EQ(AcDbDatabase::fromSerialNumber(0), nullptr);
}

TEST(Database, ObjectIdsInHandleOrder) {
    AcDbDatabase db;
    const AcDbObjectId a = AppendSegment(db);
    const AcDbObjectId b = AppendSegment(db);
    AcDbObjectIdArray ids;
    db.getObjectIds(ids);
    ASSERT_GT(ids.length(), 2);
    for (int i = 1; i < ids.length(); ++i) EXPECT_LT(ids[i - 1], ids[i]);
    // The segment added last got the highest handle, so it closes the list.
    EXPECT_EQ(ids.last(), b);
    EXPECT_TRUE(ids.contains(a));
    for (const AcDbObjectId& id : ids) {
        // Every object but the roots has an owner.
        const AcDbObject* object = vqdb::ObjectAccess::peek(id);
        ASSERT_NE(object, nullptr);
        if (id != db.blockTableId() && id != db.layerTableId() && id != db.linetypeTableId() &&
            id != db.textStyleTableId() && id != db.regAppTableId() && id != db.viewportTableId() &&
            id != db.viewTableId() && id != db.namedObjectsDictionaryId()) {
            EXPECT_FALSE(object->ownerId().isNull()) << id.handle().toString().GetString();
        }
    }
}

// Handles as files give them: dense, far apart, far above the rest, in any order. Every one
// is found again and the objects come in handle order.
TEST(Database, ObjectsUnderHandlesOfAnyLayoutAreFoundInHandleOrder) {
    // Makes an even series of handles. With step 0xFFF and first 1 it runs 1, 0x1000, 0x1FFF and
    // so on, which leaves wide gaps.
    const auto spaced = [](std::uint64_t step, std::uint64_t first, int count) {
        std::vector<std::uint64_t> handles;
        for (int i = 0; i < count; ++i)
            handles.push_back(first + step * static_cast<std::uint64_t>(i));
        return handles;
    };
    std::vector<std::uint64_t> mixed = spaced(1, 0x100, 3000);
    for (std::uint64_t handle : spaced(0xFFF, 0x10000, 3000)) mixed.push_back(handle);
    // A single handle far above the rest, followed by one below them, so that both a huge gap and
    // a late insertion at the front occur. The series don't overlap, as a repeated handle would be
    // refused.
    mixed.push_back(std::uint64_t(1) << 60);
    mixed.push_back(0x20);
    std::vector<std::uint64_t> reversed = spaced(3, 0x10, 5000);
    std::reverse(reversed.begin(), reversed.end());
    const struct {
        const char* what;
        std::vector<std::uint64_t> handles;
    } layouts[] = {
        {"dense", spaced(1, 1, 5000)},
        {"far apart", spaced(0xFFF, 1, 5000)},
        {"dense, far apart and far above", mixed},
        {"in falling order", reversed},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.what);
        // The database has to be empty: standard records would take low handles such as 1 and
        // would also appear in the list compared at the end.
        AcDbDatabase db(false, true);
        std::vector<AcDbObjectId> added;
        for (std::uint64_t handle : layout.handles) {
            auto* record = new vqdbtest::TestRecord;
            AcDbObjectId id;
            ASSERT_EQ(db.addAcDbObjectWithHandle(id, record, AcDbHandle(handle)), Acad::eOk);
            record->close();
            added.push_back(id);
        }
        for (std::size_t i = 0; i < added.size(); ++i) {
            AcDbObjectId found;
            // The lookups run after the last insertion, so ids given early must still be found
            // once later handles have changed the layout.
            ASSERT_EQ(db.getAcDbObjectId(found, false, AcDbHandle(layout.handles[i])), Acad::eOk);
            EXPECT_EQ(found, added[i]);
        }
        // Up to here the ids stand in the order of insertion, which the loop above needs to pair
        // them with their handles. Sorting puts them in handle order for the comparison.
        std::sort(added.begin(), added.end());
        AcDbObjectIdArray ids;
        db.getObjectIds(ids);
        EXPECT_EQ(std::vector<AcDbObjectId>(ids.begin(), ids.end()), added);
    }
}

// Covers the case of a file that brings its own handles: a clash is refused, a handle that was
// mentioned earlier is filled, and the seed for new handles stays ahead of those in use.
TEST(Database, ObjectsWithGivenHandles) {
    AcDbDatabase db(false, true);
    auto* record = new vqdbtest::TestRecord;
    AcDbObjectId id;
    ASSERT_EQ(db.addAcDbObjectWithHandle(id, record, AcDbHandle(0x40)), Acad::eOk);
    record->close();
    EXPECT_EQ(id.handle().value(), 0x40u);
    auto* other = new vqdbtest::TestRecord;
    AcDbObjectId otherId;
    // After the refusal the record still belongs to the caller, and it is added below under
    // another handle.
    EXPECT_EQ(db.addAcDbObjectWithHandle(otherId, other, AcDbHandle(0x40)), Acad::eHandleInUse);
    // A forward reference is filled by the object read later.
    AcDbObjectId forward;
    ASSERT_EQ(db.getAcDbObjectId(forward, true, AcDbHandle(0x30)), Acad::eOk);
    ASSERT_EQ(db.addAcDbObjectWithHandle(otherId, other, AcDbHandle(0x30)), Acad::eOk);
    other->close();
    // The id given out for the reference and the id of the object added later are the same, so
    // whoever kept the first one now reaches the object.
    EXPECT_EQ(otherId, forward);
    EXPECT_TRUE(forward.isValid());
    EXPECT_GT(db.handseed().value(), 0x40u);
    db.setHandseed(AcDbHandle(0x1000));
    EXPECT_EQ(db.handseed().value(), 0x1000u);
    // The seed can be raised but not lowered, since going back would allow handles to be given
    // twice.
    db.setHandseed(AcDbHandle(0x10));
    EXPECT_EQ(db.handseed().value(), 0x1000u);
}

// The inner scope destroys the database while it is still the working one. The global pointer must
// be null afterwards, or later code would reach a dead object.
TEST(Database, WorkingDatabaseIsForgottenWhenDeleted) {
    {
        AcDbDatabase db;
        vqdb::SetWorkingDatabase(&db);
        EXPECT_EQ(vqdb::WorkingDatabase(), &db);
    }
    EXPECT_EQ(vqdb::WorkingDatabase(), nullptr);
}

}  // namespace
