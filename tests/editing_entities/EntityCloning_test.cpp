/*
 * Exercises the cloning helpers of VqFun::ent, which copy entities by id, by entity name, as whole
 * arrays and into a second database. Lines with different end points are drawn, cloned, and then
 * recognised by the end point of each copy, while counting the entities of model space shows that
 * nothing extra was left behind. Failures are provoked with null or foreign ids, a missing working
 * database, and test hooks that refuse an open or an append. A hook stays in force until it is
 * lifted, so the tests lift it before they open or count what it covers.
 */
#include "editing/EntityCloning.h"

#include <gtest/gtest.h>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/DbTestHooks.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/EntityNames.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/VqFunEnt.h"
#include "tests/editing_entities/EntityFixture.h"

namespace {

using vqtest::Ids;

class EntityCloning : public vqtest::EntitySession {
  protected:
    // A line that does not open gives (-1, -1, -1), a point where no line of these tests ends, so
    // the comparison in the caller fails instead of a null pointer being used.
    static AcGePoint3d EndOf(AcDbObjectId id) {
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) return AcGePoint3d(-1, -1, -1);
        const AcGePoint3d end = line->endPoint();
        line->close();
        return end;
    }
    // Takes the database as an argument so that a clone target can be counted as well as the
    // session's drawing. The -1 for a failed open can never be mistaken for a real count, not even
    // for an empty space.
    static int ModelSpaceCount(AcDbDatabase& db) {
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return -1;
        const int count = static_cast<int>(space->entityIds().size());
        space->close();
        return count;
    }
};

TEST_F(EntityCloning, CloneObjectCopiesIntoTheDrawing) {
    const AcDbObjectId line = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(7, 0, 0));
    AcDbObjectId copy;
    ASSERT_EQ(VqFun::ent::CloneObject(line, copy), RTNORM);
    EXPECT_NE(copy, line);
    EXPECT_EQ(EndOf(copy), AcGePoint3d(7, 0, 0));
    EXPECT_EQ(ModelSpaceCount(*database()), 2);
    AcDbLine* source = nullptr;
    // Opening for write is refused while anyone else still has the object open, so success here
    // proves that CloneObject closed the source. The same is then tried on the copy.
    ASSERT_EQ(acdbOpenObject(source, line, AcDb::kForWrite), Acad::eOk) << "source closed";
    source->close();
    ASSERT_EQ(acdbOpenObject(source, copy, AcDb::kForWrite), Acad::eOk) << "copy closed";
    source->close();
}

TEST_F(EntityCloning, CloneObjectFailures) {
    const AcDbObjectId line = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(7, 0, 0));
    AcDbObjectId copy;
    EXPECT_EQ(VqFun::ent::CloneObject(AcDbObjectId(), copy), RTERROR);
    // The id of layer 0 is valid and resolves to a live object, but that object is a layer record
    // and cannot be cloned as an entity.
    EXPECT_EQ(VqFun::ent::CloneObject(database()->layerZero(), copy), RTERROR) << "no entity";
    vqdb::testhooks::RefuseOpen(line);
    EXPECT_EQ(VqFun::ent::CloneObject(line, copy), RTERROR);
    // The line must open again before appends are refused, or the next failure would come from the
    // open and the append path would go untested.
    vqdb::testhooks::AllowOpen(line);
    vqdb::testhooks::RefuseAppends(database());
    EXPECT_EQ(VqFun::ent::CloneObject(line, copy), RTERROR);
    // Passing eOk ends the refusal. The count of 1 is the source line alone: none of the four
    // failed calls left a copy in model space.
    vqdb::testhooks::RefuseAppends(database(), Acad::eOk);
    EXPECT_EQ(ModelSpaceCount(*database()), 1);
}

TEST_F(EntityCloning, CloneObjectByEntityName) {
    const AcDbObjectId line = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(7, 0, 0));
    ads_name name;
    ASSERT_EQ(acdbGetAdsName(name, line), RTNORM);
    ads_name copyName = {0, 0};
    ASSERT_EQ(VqFun::ent::CloneObject(name, copyName), RTNORM);
    AcDbObjectId copy;
    ASSERT_EQ(acdbGetObjectId(copy, copyName), RTNORM);
    EXPECT_NE(copy, line);
    EXPECT_EQ(EndOf(copy), AcGePoint3d(7, 0, 0));
    EXPECT_EQ(ModelSpaceCount(*database()), 2);

    // Failures leave the given name alone.
    ads_name layerName;
    ASSERT_EQ(acdbGetAdsName(layerName, database()->layerZero()), RTNORM);
    const ads_name noName = {0, 0};
    // A non-zero pair that was not obtained from any object, so it gets past a plain test for a
    // zero name and has to fail when it is resolved.
    const ads_name setLikeName = {12345, 99};
    const std::int64_t* const givens[] = {layerName, noName, setLikeName};
    for (const std::int64_t* given : givens) {
        // Starts at -1 rather than 0, because a function that cleared its output on failure would
        // otherwise look the same as one that left it alone.
        ads_name untouched = {-1, -1};
        EXPECT_EQ(VqFun::ent::CloneObject(given, untouched), RTERROR);
        EXPECT_EQ(untouched[0], -1);
        EXPECT_EQ(untouched[1], -1);
    }
    EXPECT_EQ(ModelSpaceCount(*database()), 2);
}

TEST_F(EntityCloning, ArraysSkipOrStopAtFailures) {
    const AcDbObjectId a = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const AcDbObjectId b = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    // The null id sits between two good ones, so the result for b tells whether the function went
    // on after the failure or stopped at it.
    const AcDbObjectIdArray ids = Ids({a, AcDbObjectId(), b});

    // Starts with one id in it, so a length of 3 means the two copies were added behind it.
    AcDbObjectIdArray skipped = Ids({a});
    VqFun::ent::CloneObject(ids, skipped);
    ASSERT_EQ(skipped.length(), 3) << "appended to what was there";
    EXPECT_EQ(EndOf(skipped[1]), AcGePoint3d(1, 0, 0));
    EXPECT_EQ(EndOf(skipped[2]), AcGePoint3d(2, 0, 0));

    AcDbObjectIdArray stopped;
    // The copy of a is made before the null id is met. It stays in the drawing and in the output
    // although the call returns RTERROR, and b is never reached.
    EXPECT_EQ(VqFun::ent::CloneObjectSS(ids, stopped), RTERROR);
    ASSERT_EQ(stopped.length(), 1);
    EXPECT_EQ(EndOf(stopped[0]), AcGePoint3d(1, 0, 0));
    // Two source lines, two copies from CloneObject and one from the stopped CloneObjectSS make 5.
    EXPECT_EQ(ModelSpaceCount(*database()), 5);

    AcDbObjectIdArray all;
    EXPECT_EQ(VqFun::ent::CloneObjectSS(Ids({a, b}), all), RTNORM);
    EXPECT_EQ(all.length(), 2);
}

TEST_F(EntityCloning, DeepCloneIntoTheWorkingModelSpace) {
    const AcDbObjectId a = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const AcDbObjectId b = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    AcDbObjectIdArray copies = Ids({a});
    // The ids are passed in the reverse of the order in which they were drawn, so the end points 2
    // and then 1 show that copies follow the list and not the order in model space.
    EXPECT_EQ(VqFun::ent::DeepCloneObject(Ids({b, a}), copies), RTNORM);
    ASSERT_EQ(copies.length(), 3);
    EXPECT_EQ(EndOf(copies[1]), AcGePoint3d(2, 0, 0));
    EXPECT_EQ(EndOf(copies[2]), AcGePoint3d(1, 0, 0));
    EXPECT_EQ(ModelSpaceCount(*database()), 4);
}

TEST_F(EntityCloning, DeepCloneFailuresAreReported) {
    const AcDbObjectId a = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectIdArray copies;
    ASSERT_EQ(VqFun::ent::Erase(Ids({a})), 1);
    EXPECT_EQ(VqFun::ent::DeepCloneObject(Ids({a}), copies), RTERROR) << "the host refuses";
    EXPECT_TRUE(copies.isEmpty());

    // DeepCloneObject takes its target from the working database. Without one it alerts and fails;
    // since exactly one alert is expected at the end, the earlier refusal for the erased line must
    // have been silent.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(VqFun::ent::DeepCloneObject(Ids({a}), copies), RTERROR);
    acdbHostApplicationServices()->setWorkingDatabase(database());
    EXPECT_EQ(Alerts(), std::vector<std::wstring>{L"No database!"});
}

TEST_F(EntityCloning, WBlockCloneIntoAnotherDatabase) {
    const AcDbObjectId a = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0));
    AcDbDatabase target;
    // Seeded with an id to show the difference from DeepCloneObject: this output is emptied before
    // the copies go in, so the length is 1 and not 2.
    AcDbObjectIdArray copies = Ids({a});
    EXPECT_EQ(VqFun::ent::WBlockCloneObjs(database(), Ids({a}), &target, copies), 1);
    ASSERT_EQ(copies.length(), 1) << "emptied first";
    // An id knows its database, which shows that the copy lives in the target and was not added to
    // the source drawing.
    EXPECT_EQ(copies[0].database(), &target);
    EXPECT_EQ(EndOf(copies[0]), AcGePoint3d(3, 0, 0));
    EXPECT_EQ(ModelSpaceCount(target), 1);

    AcDbObjectId owner;
    EXPECT_EQ(VqFun::ent::GetRecordOwnerId(&target, owner), 1);
    EXPECT_EQ(owner, target.modelSpaceId());
}

TEST_F(EntityCloning, WBlockCloneFailuresKeepTheOutput) {
    const AcDbObjectId a = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0));
    AcDbDatabase target;
    // The seed has to survive every failing call below, so the output may be emptied only once the
    // clone is known to go ahead.
    AcDbObjectIdArray copies = Ids({a});
    EXPECT_EQ(VqFun::ent::WBlockCloneObjs(nullptr, Ids({a}), &target, copies), 0);
    EXPECT_EQ(VqFun::ent::WBlockCloneObjs(database(), Ids({a}), nullptr, copies), 0);
    // The line belongs to the session's drawing, while the source named here is the target
    // database, so the ids and the source do not match.
    EXPECT_EQ(VqFun::ent::WBlockCloneObjs(&target, Ids({a}), database(), copies), 0)
        << "ids of another database";
    EXPECT_EQ(copies, Ids({a}));

    AcDbObjectId blockTable;
    {
        // The table is opened only to learn its id for the hook, and is closed again before
        // opening it is refused.
        AcDbBlockTable* table = nullptr;
        ASSERT_EQ(target.getBlockTable(table, AcDb::kForRead), Acad::eOk);
        blockTable = table->objectId();
        table->close();
    }
    vqdb::testhooks::RefuseOpen(blockTable);
    AcDbObjectId owner;
    EXPECT_EQ(VqFun::ent::GetRecordOwnerId(&target, owner), 0);
    EXPECT_EQ(VqFun::ent::WBlockCloneObjs(database(), Ids({a}), &target, copies), 0);
    vqdb::testhooks::AllowOpen(blockTable);
    // One alert each from GetRecordOwnerId and WBlockCloneObjs. The three argument failures above
    // add none, or the list would be longer than two.
    EXPECT_EQ(Alerts(), (std::vector<std::wstring>(2, L"Error getting BlockTable of DWG")));
}

TEST_F(EntityCloning, AModelSpaceThatDoesNotOpenIsReported) {
    const AcDbObjectId a = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0));
    AcDbDatabase target;
    AcDbObjectIdArray copies = Ids({a});
    // Here the block table still opens and the step after it fails, which has an alert text of its
    // own.
    vqdb::testhooks::RefuseOpen(target.modelSpaceId());
    AcDbObjectId owner;
    EXPECT_EQ(VqFun::ent::GetRecordOwnerId(&target, owner), 0);
    EXPECT_TRUE(owner.isNull());
    EXPECT_EQ(VqFun::ent::WBlockCloneObjs(database(), Ids({a}), &target, copies), 0);
    vqdb::testhooks::AllowOpen(target.modelSpaceId());
    EXPECT_EQ(copies, Ids({a}));
    // Counted only after the hook is lifted, because ModelSpaceCount opens the same record and
    // would return -1 under the refusal.
    EXPECT_EQ(ModelSpaceCount(target), 0);
    // A null database fails at the block table step, so it gives the block table message, last in
    // the list of alerts.
    EXPECT_EQ(VqFun::ent::GetRecordOwnerId(nullptr, owner), 0);
    EXPECT_EQ(Alerts(), (std::vector<std::wstring>{L"Error getting model space of DWG",
                                                   L"Error getting model space of DWG",
                                                   L"Error getting BlockTable of DWG"}));
}

}  // namespace
