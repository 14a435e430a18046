/*
 * Drives the manager that stands between the host's drawings and the item tree, with a scripted
 * control in place of the part that loads floors and makes items. A test sets answers in
 * ControlScript, installs a control over it, calls the manager, then checks both the result and
 * what the script recorded. Operations on the current floor depend on an earlier
 * NotifyActiveCurDataBase, which picks that floor by a key cut from the drawing path. The manager
 * is a singleton, so the teardown releases it after each test. Floors and items pass as raw
 * pointers: an accepted one belongs to the tree, a refused one stays with the caller.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cache/CVQDWG_GJInfoManager.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/ed/AcApDocManager.h"
#include "tests/cache/CacheTestDrawing.h"
#include "tests/support/HostSession.h"

namespace {

// What the control was asked and what it answers; it outlives the control, which the
// manager deletes.
struct ControlScript {
    // LoadFloor_GJInfo files an empty floor under `fileUnder` (the key asked for when
    // empty) when `fileOnLoad` is set, and answers `loadAnswer`.
    bool fileOnLoad = true;
    CString fileUnder;
    int loadAnswer = 1;
    // CreateGJInfo_Entity makes an item of `createType` with the entity's handle.
    int createAnswer = 1;
    int createType = 301;
    // GetRelation_3DShow answers with `related` when `relationAnswer` is nonzero.
    int relationAnswer = 1;
    std::vector<CVQDWGData_GJInfo*> related;
    int setNullAnswer = 1;
    int refreshAnswer = 0;

    // One entry is pushed per load request, so the size counts the loads and back() is the latest
    // key.
    std::vector<CString> loadedKeys;
    std::vector<AcDbDatabase*> loadedDatabases;
    int refreshes = 0;
    int creates = 0;
    // The `last` fields are shared by several control calls and overwritten by each, so a test has
    // to check them right after the call it is about.
    CVQDWGData_FloorInfo* lastFloor = nullptr;
    int lastType = 0;
    AcDbHandle lastHandle;
    AcDbObjectId lastId;
    // Raised in the control's destructor; this is how a test sees when the manager gave a control
    // up.
    int destroyed = 0;
};

// Records the calls it gets in the script and answers from there. It never sets m_pGJData itself;
// LoadFloor_GJInfo uses that pointer unchecked, so the control must be installed in a manager
// before it is asked to load.
class ScriptedControl : public CVQDWG_GJInfo_ControlBase {
  public:
    explicit ScriptedControl(ControlScript& script) : m_script(script) {}
    ~ScriptedControl() override { ++m_script.destroyed; }

    CVQDWG_GJData* Tree() const { return m_pGJData; }

    int LoadFloor_GJInfo(AcDbDatabase* db, CString floorKey) override {
        m_script.loadedKeys.push_back(floorKey);
        m_script.loadedDatabases.push_back(db);
        if (m_script.fileOnLoad) {
            auto* floor = new CVQDWGData_FloorInfo;
            floor->SetDWGFileName(m_script.fileUnder.IsEmpty() ? floorKey : m_script.fileUnder);
            // The tree owns the floor only if it takes it. On a reload the key is filed already,
            // so the new floor is refused and deleted here, and the earlier floor stays with its
            // items.
            if (m_pGJData->AddFloorInfo(floor) == 0) delete floor;
        }
        return m_script.loadAnswer;
    }
    int ReFreshFloor_Relation(CVQDWGData_FloorInfo* floor) override {
        ++m_script.refreshes;
        m_script.lastFloor = floor;
        return m_script.refreshAnswer;
    }
    int CreateGJInfo_Entity(AcDbEntity* entity, CVQDWGData_GJInfo*& item) override {
        // Counted before the answer is looked at, so a refused creation counts too.
        ++m_script.creates;
        if (m_script.createAnswer == 0) return 0;
        // Ownership of the new item goes out through the reference. When `createAnswer` is 0 the
        // function has returned already and `item` is left as it came.
        item = new CVQDWGData_GJInfo;
        item->SetHandle(entity->objectId().handle());
        item->SetComType(m_script.createType);
        return m_script.createAnswer;
    }
    int GetRelation_3DShow(CVQDWGData_FloorInfo* floor, int comType, AcDbHandle handle,
                           CVQDWGData_GJInfoArr& items) override {
        m_script.lastFloor = floor;
        m_script.lastType = comType;
        m_script.lastHandle = handle;
        EXPECT_EQ(items.GetSize(), 0) << "the manager asks with an empty array";
        // The items are added even when the answer is going to be 0, which lets a test show that
        // the manager ignores the array on that answer.
        for (CVQDWGData_GJInfo* item : m_script.related) items.Add(item);
        return m_script.relationAnswer;
    }
    int SetRelation_3DShow2NULL(CVQDWGData_FloorInfo* floor, int comType,
                                AcDbObjectId id) override {
        m_script.lastFloor = floor;
        m_script.lastType = comType;
        m_script.lastId = id;
        return m_script.setNullAnswer;
    }

  private:
    // Held by reference, so a test can change an answer after the control is installed and the
    // next call sees it.
    ControlScript& m_script;
};

class GJInfoManager : public vqtest::HostSession {
  protected:
    void TearDown() override {
        // Deletes the installed control, whose destructor writes to `script`; that member is still
        // alive here. The manager goes before the host session is torn down.
        CVQDWG_GJInfoManager::Release();
        HostSession::TearDown();
    }

    // Installs a scripted control and returns it.
    ScriptedControl* Install() {
        auto* control = new ScriptedControl(script);
        // The manager owns the control from here on. The returned pointer is good only until
        // another control replaces it or the manager is released.
        manager->SetGJInfo_Control(control);
        return control;
    }

    // Opens the entity for read, hands it to `use` and closes it.
    template <class Use>
    int WithEntity(AcDbObjectId id, Use use) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) {
            ADD_FAILURE() << "the entity does not open";
            // Neither 0 nor 1, the results the tests expect, so an entity that fails to open
            // cannot pass for an answer of the manager.
            return -1;
        }
        const int result = use(entity);
        // An entity opened with acdbOpenAcDbEntity stays open until it is closed, so `use` must
        // not close it or keep the pointer.
        entity->close();
        return result;
    }

    // The caller owns the item until a floor accepts it; after an answer of 0 the caller still has
    // to delete it.
    static CVQDWGData_GJInfo* NewItem(std::uint64_t handle, int type) {
        auto* item = new CVQDWGData_GJInfo;
        item->SetHandle(AcDbHandle(handle));
        item->SetComType(type);
        return item;
    }

    ControlScript script;
    // Fetched once per test. Release() leaves this pointer dangling, so a test that releases the
    // manager and goes on must fetch it again.
    CVQDWG_GJInfoManager* manager = CVQDWG_GJInfoManager::Instance();
};

TEST_F(GJInfoManager, WithoutAControlEveryControlledOperationAnswers0) {
    // The floor is real and filed, and the line below exists, so the missing control is the only
    // reason left for the 0s.
    CVQDWGData_FloorInfo* floor = manager->GetNewFloorInfo();
    ASSERT_EQ(manager->GetVQDWG_GJData()->AddFloorInfo(floor), 1);
    const AcDbObjectId line = cachetest::AppendLine(database());
    AcArray<AcDbHandle> handles;
    handles.append(AcDbHandle(0x77));

    EXPECT_EQ(manager->NotifyActiveCurDataBase(database(), L"C:\\p\\F1.dwg", 1), 0);
    EXPECT_EQ(manager->ReFreshFloor_RelationGJ(floor), 0);
    EXPECT_EQ(WithEntity(line, [&](AcDbEntity* e) { return manager->AddData_GJInfo(floor, e); }),
              0);
    EXPECT_EQ(manager->GetRelationData_ObjId_3DShow(floor, 301, AcDbHandle(1), handles), 0);
    // The handle put in beforehand shows that the array is neither emptied nor extended.
    EXPECT_EQ(handles.length(), 1);
    EXPECT_EQ(manager->SetCurDWGRelationData_ObjId_3DShow2NULL(301, line), 0);
}

TEST_F(GJInfoManager, TheFloorKeyRunsFromTheLastBackslash) {
    struct Case {
        const wchar_t* path;
        const wchar_t* key;
    };
    // The key keeps the backslash it starts with. In the first path the last one stands before F1,
    // which gives "\F1.dwg". A forward slash does not separate, so the third path has no cut and
    // is used whole.
    const Case cases[] = {
        {L"D:\\project\\floors\\F1.dwg", L"\\F1.dwg"},
        {L"F2.dwg", L"F2.dwg"},
        {L"D:/project/F3.dwg", L"D:/project/F3.dwg"},
        {L"D:\\project\\", L"\\"},
        {L"", L""},
    };
    Install();
    for (const Case& c : cases) {
        // No two of these paths share a key, so each pass loads a floor although the last argument
        // does not ask for a reload.
        EXPECT_EQ(manager->NotifyActiveCurDataBase(database(), c.path, 0), 1) << c.path;
        ASSERT_FALSE(script.loadedKeys.empty());
        EXPECT_EQ(script.loadedKeys.back(), c.key) << c.path;
        EXPECT_EQ(script.loadedDatabases.back(), database());
        EXPECT_NE(manager->GetVQDWG_GJData()->FindFloorInfo(c.key), nullptr) << c.path;
    }
}

TEST_F(GJInfoManager, AFiledFloorIsReloadedOnlyWhenAsked) {
    Install();
    const AcDbObjectId line = cachetest::AppendLine(database());
    EXPECT_EQ(manager->NotifyActiveCurDataBase(database(), L"D:\\p\\F1.dwg", 0), 1);
    ASSERT_EQ(script.loadedKeys.size(), 1u);
    ASSERT_EQ(manager->AddDataCurFloor_GJInfo(NewItem(line.handle().value(), 301)), 1);

    // A value unlike the 1 given for a floor already filed, so the next results tell whether the
    // control was asked.
    script.loadAnswer = 7;
    // The folder is not part of the key: both paths give "\F1.dwg" and so lead to the same floor.
    EXPECT_EQ(manager->NotifyActiveCurDataBase(database(), L"E:\\other\\F1.dwg", 0), 1);
    EXPECT_EQ(script.loadedKeys.size(), 1u) << "filed already: the control is not asked";
    // The control's second floor is refused by the tree, so the floor found afterwards is the
    // first one, still holding the line's item.
    EXPECT_EQ(manager->NotifyActiveCurDataBase(database(), L"E:\\other\\F1.dwg", 1), 7);
    EXPECT_EQ(script.loadedKeys.size(), 2u) << "a reload asks the control even so";
    EXPECT_NE(manager->GetCurVQDWGData_GJInfo(301, line), nullptr)
        << "the floor the control kept under the key is current";
}

TEST_F(GJInfoManager, AFloorFiledUnderAnotherKeyDoesNotBecomeCurrent) {
    Install();
    const AcDbObjectId line = cachetest::AppendLine(database());
    ASSERT_EQ(manager->NotifyActiveCurDataBase(database(), L"D:\\p\\F1.dwg", 0), 1);
    ASSERT_EQ(manager->AddDataCurFloor_GJInfo(NewItem(line.handle().value(), 301)), 1);

    // The control files the drawing under its bare file name: the key keeps its backslash.
    script.fileUnder = L"F2.dwg";
    script.loadAnswer = 1;
    // The result is the control's answer, not a sign that a floor became current: the key is
    // "\F2.dwg", but the floor was filed as "F2.dwg", so the lookup after the load misses.
    EXPECT_EQ(manager->NotifyActiveCurDataBase(database(), L"D:\\p\\F2.dwg", 0), 1);
    EXPECT_NE(manager->GetVQDWG_GJData()->FindFloorInfo(L"F2.dwg"), nullptr);
    // The line's item is on F1, which was current before. Finding nothing shows that the manager
    // does not fall back to the earlier floor.
    EXPECT_EQ(manager->GetCurVQDWGData_GJInfo(301, line), nullptr);
    CVQDWGData_GJInfo* item = NewItem(0x5, 301);
    EXPECT_EQ(manager->AddDataCurFloor_GJInfo(item), 0) << "no floor is current";
    delete item;
}

TEST_F(GJInfoManager, WithoutACurrentFloorTheCurrentFloorOperationsAnswer0) {
    Install();
    // With nothing filed by the control the key finds no floor, so none becomes current and the
    // calls below run without one.
    script.fileOnLoad = false;
    script.loadAnswer = 0;
    const AcDbObjectId line = cachetest::AppendLine(database());
    EXPECT_EQ(manager->NotifyActiveCurDataBase(database(), L"D:\\p\\F1.dwg", 0), 0);

    CVQDWGData_GJInfo* item = NewItem(line.handle().value(), 301);
    EXPECT_EQ(manager->AddDataCurFloor_GJInfo(item), 0);
    delete item;  // refused: still ours
    EXPECT_EQ(WithEntity(line, [&](AcDbEntity* e) { return manager->AddDataCurFloor_GJInfo(e); }),
              0);
    // The manager looks for the floor before it asks the control, so no item is made that would
    // then have no owner.
    EXPECT_EQ(script.creates, 0);
    EXPECT_EQ(manager->GetCurVQDWGData_GJInfo(301, line), nullptr);
    AcArray<AcDbObjectId> ids;
    ids.append(line);
    EXPECT_EQ(manager->GetCurDWGRelationData_ObjId_3DShow(301, line, ids), 0);
    // Without a floor the array keeps its entry, whereas a successful call empties it first.
    EXPECT_EQ(ids.length(), 1);
    EXPECT_EQ(manager->SetCurDWGRelationData_ObjId_3DShow2NULL(301, line), 0);
}

TEST_F(GJInfoManager, AnEntitysItemIsFiledOnceAndADuplicateIsDeleted) {
    Install();
    const AcDbObjectId line = cachetest::AppendLine(database());
    ASSERT_EQ(manager->NotifyActiveCurDataBase(database(), L"D:\\p\\F1.dwg", 0), 1);
    auto add = [&](AcDbEntity* e) { return manager->AddDataCurFloor_GJInfo(e); };

    EXPECT_EQ(WithEntity(line, add), 1);
    CVQDWGData_GJInfo* first = manager->GetCurVQDWGData_GJInfo(301, line);
    ASSERT_NE(first, nullptr);
    // The control makes a second item for the same handle and the floor refuses it. The test never
    // sees that pointer, so the manager has to delete it.
    EXPECT_EQ(WithEntity(line, add), 0) << "the handle is filed already";
    EXPECT_EQ(manager->GetCurVQDWGData_GJInfo(301, line), first);
    // Two creations for one filed item: the duplicate is noticed on filing, not before the control
    // is asked.
    EXPECT_EQ(script.creates, 2);

    // Handles are unique only within a type, so one entity can have an item under 301 and another
    // under 101.
    script.createType = 101;
    EXPECT_EQ(WithEntity(line, add), 1) << "the same handle under another type";
    EXPECT_NE(manager->GetCurVQDWGData_GJInfo(101, line), nullptr);
    script.createAnswer = 0;
    EXPECT_EQ(WithEntity(line, add), 0);
    EXPECT_EQ(manager->GetCurVQDWGData_GJInfo(555, line), nullptr);
}

TEST_F(GJInfoManager, ItemsAreFoundByTypeAndIdOnAGivenFloor) {
    // No control is installed in this test: filing and finding an item on a given floor need only
    // the tree.
    CVQDWGData_FloorInfo* floor = manager->GetNewFloorInfo();
    EXPECT_EQ(floor->GetDWGFileName(), L"");
    ASSERT_EQ(manager->GetVQDWG_GJData()->AddFloorInfo(floor), 1);
    const AcDbObjectId line = cachetest::AppendLine(database());
    CVQDWGData_GJInfo* item = manager->GetNewGJInfo();
    EXPECT_EQ(item->GetComType(), 0);
    item->SetHandle(line.handle());
    item->SetComType(501);
    EXPECT_EQ(manager->AddData_GJInfo(floor, item), 1);
    CVQDWGData_GJInfo* twin = NewItem(line.handle().value(), 501);
    EXPECT_EQ(manager->AddData_GJInfo(floor, twin), 0);
    delete twin;

    EXPECT_EQ(manager->GetVQDWGData_GJInfo(floor, 501, line), item);
    EXPECT_EQ(manager->GetVQDWGData_GJInfo(floor, 301, line), nullptr) << "no node of 301";
    // The other way to miss: the node of 501 exists, but it holds no item with the second line's
    // handle.
    EXPECT_EQ(manager->GetVQDWGData_GJInfo(floor, 501, cachetest::AppendLine(database(), 1)),
              nullptr);
}

TEST_F(GJInfoManager, RelationHandlesAreAppendedInTheControlsOrder) {
    Install();
    CVQDWGData_FloorInfo* floor = manager->GetNewFloorInfo();
    manager->GetVQDWG_GJData()->AddFloorInfo(floor);
    // The handles are deliberately out of order. A sorted result would read 10, 20, 30; the
    // control's order is 30, 10, 20. The floor owns the items and the script only borrows them.
    for (std::uint64_t h : {0x30, 0x10, 0x20}) {
        CVQDWGData_GJInfo* item = NewItem(h, 301);
        floor->AddData_GJInfo(item);
        script.related.push_back(item);
    }
    AcArray<AcDbHandle> handles;
    // Stays in front of the result, since this call appends; the variant that returns ids empties
    // its array instead.
    handles.append(AcDbHandle(0x99));
    EXPECT_EQ(manager->GetRelationData_ObjId_3DShow(floor, 301, AcDbHandle(0x30), handles), 1);
    EXPECT_EQ(script.lastFloor, floor);
    EXPECT_EQ(script.lastType, 301);
    EXPECT_EQ(script.lastHandle, AcDbHandle(0x30));
    std::vector<std::uint64_t> seen;
    for (const AcDbHandle& h : handles) seen.push_back(h.value());
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{0x99, 0x30, 0x10, 0x20}));

    script.relationAnswer = 0;
    EXPECT_EQ(manager->GetRelationData_ObjId_3DShow(floor, 301, AcDbHandle(0x30), handles), 0);
    EXPECT_EQ(handles.length(), 4) << "left alone on 0";
}

TEST_F(GJInfoManager, RelatedIdsComeFromTheCurrentDocumentsDrawing) {
    Install();
    const AcDbObjectId a = cachetest::AppendLine(database(), 1);
    const AcDbObjectId b = cachetest::AppendLine(database(), 2);
    ASSERT_EQ(manager->NotifyActiveCurDataBase(database(), L"D:\\p\\F1.dwg", 0), 1);
    CVQDWGData_GJInfo* itemA = NewItem(a.handle().value(), 301);
    // No entity of the drawing has this handle. It still takes a place in the result, so the ids
    // match the control's items by position.
    CVQDWGData_GJInfo* unknown = NewItem(0xFFFFFF, 301);
    CVQDWGData_GJInfo* itemB = NewItem(b.handle().value(), 301);
    for (CVQDWGData_GJInfo* item : {itemA, unknown, itemB}) {
        ASSERT_EQ(manager->AddDataCurFloor_GJInfo(item), 1);
        script.related.push_back(item);
    }

    AcArray<AcDbObjectId> ids;
    // Makes the two outcomes differ: on 0 the array keeps this one id, on 1 it ends as a, null, b.
    // Appending would have given four ids.
    ids.append(a);
    script.relationAnswer = 0;
    EXPECT_EQ(manager->GetCurDWGRelationData_ObjId_3DShow(301, a, ids), 0);
    EXPECT_EQ(ids.length(), 1) << "untouched when the control answers 0";

    script.relationAnswer = 1;
    EXPECT_EQ(manager->GetCurDWGRelationData_ObjId_3DShow(301, a, ids), 1);
    EXPECT_EQ(script.lastHandle, a.handle());
    ASSERT_EQ(ids.length(), 3) << "emptied, then one id per handle";
    EXPECT_EQ(ids[0], a);
    EXPECT_TRUE(ids[1].isNull()) << "a handle the drawing does not know";
    EXPECT_EQ(ids[2], b);

    // Handles are resolved through the current document's drawing, not the database given to
    // NotifyActiveCurDataBase. The floor stays current, so the call still answers 1, with three
    // null ids.
    acDocManager->setCurDocument(nullptr);
    EXPECT_EQ(manager->GetCurDWGRelationData_ObjId_3DShow(301, a, ids), 1);
    ASSERT_EQ(ids.length(), 3);
    for (const AcDbObjectId& id : ids) EXPECT_TRUE(id.isNull()) << "no current document";
}

TEST_F(GJInfoManager, ClearingRelationsAndRefreshingPassTheControlsWord) {
    Install();
    const AcDbObjectId line = cachetest::AppendLine(database());
    ASSERT_EQ(manager->NotifyActiveCurDataBase(database(), L"D:\\p\\F1.dwg", 0), 1);
    CVQDWGData_FloorInfo* current = manager->GetVQDWG_GJData()->FindFloorInfo(L"\\F1.dwg");
    // The 5 shows that the control's number is passed on as it is and not reduced to 0 or 1.
    for (int answer : {1, 0, 5}) {
        script.setNullAnswer = answer;
        EXPECT_EQ(manager->SetCurDWGRelationData_ObjId_3DShow2NULL(601, line), answer);
        EXPECT_EQ(script.lastFloor, current);
        EXPECT_EQ(script.lastType, 601);
        EXPECT_EQ(script.lastId, line);
    }
    // Never filed in the tree: a refresh works on the floor it is given, current or not. The test
    // therefore deletes the floor itself.
    CVQDWGData_FloorInfo* other = manager->GetNewFloorInfo();
    for (int answer : {0, 1}) {
        script.refreshAnswer = answer;
        EXPECT_EQ(manager->ReFreshFloor_RelationGJ(other), 1) << "1 whatever the control did";
        EXPECT_EQ(script.lastFloor, other);
    }
    EXPECT_EQ(script.refreshes, 2);
    delete other;
}

TEST_F(GJInfoManager, TheControlGetsTheTreeAndAReplacedControlIsDeleted) {
    ScriptedControl* first = Install();
    EXPECT_EQ(first->Tree(), manager->GetVQDWG_GJData());
    // Deleting the old control without comparing the pointers would leave the manager holding a
    // deleted one here.
    manager->SetGJInfo_Control(first);
    EXPECT_EQ(script.destroyed, 0) << "installing the same control again keeps it";

    ControlScript secondScript;
    auto* second = new ScriptedControl(secondScript);
    // `first` dangles after this call and must not be used again.
    manager->SetGJInfo_Control(second);
    EXPECT_EQ(script.destroyed, 1);
    EXPECT_EQ(second->Tree(), manager->GetVQDWG_GJData());
    EXPECT_EQ(manager->NotifyActiveCurDataBase(database(), L"F1.dwg", 0), 1);
    EXPECT_EQ(secondScript.loadedKeys.size(), 1u);

    // Released inside the test because secondScript is a local: by the teardown it would be gone,
    // and the control's destructor writes to it.
    CVQDWG_GJInfoManager::Release();
    EXPECT_EQ(secondScript.destroyed, 1) << "the manager deletes its control";
    manager = CVQDWG_GJInfoManager::Instance();
    EXPECT_EQ(manager->GetVQDWG_GJData()->FindFloorInfo(L"F1.dwg"), nullptr) << "a fresh tree";
    EXPECT_EQ(manager->NotifyActiveCurDataBase(database(), L"F1.dwg", 0), 0) << "no control";
}

TEST_F(GJInfoManager, DeletingTheCurrentFloorLeavesNoFloorCurrent) {
    Install();
    const AcDbObjectId line = cachetest::AppendLine(database());
    ASSERT_EQ(manager->NotifyActiveCurDataBase(database(), L"D:\\p\\F1.dwg", 0), 1);
    ASSERT_EQ(manager->AddDataCurFloor_GJInfo(NewItem(line.handle().value(), 301)), 1);
    ASSERT_EQ(manager->NotifyActiveCurDataBase(database(), L"D:\\p\\F2.dwg", 0), 1);
    // Deletes a floor that is not the current one, which must leave the current floor as it is.
    EXPECT_EQ(manager->GetVQDWG_GJData()->DelFloorInfo(L"\\F1.dwg"), 1);
    EXPECT_NE(manager->GetVQDWG_GJData()->FindFloorInfo(L"\\F2.dwg"), nullptr);
    EXPECT_EQ(manager->GetCurVQDWGData_GJInfo(301, line), nullptr)
        << "F2, which has no items, stays current";

    // Now the current floor itself goes. The manager must not go on using its pointer, so the
    // calls below behave as if no floor had been chosen.
    EXPECT_EQ(manager->GetVQDWG_GJData()->DelFloorInfo(L"\\F2.dwg"), 1);
    CVQDWGData_GJInfo* item = NewItem(line.handle().value(), 301);
    EXPECT_EQ(manager->AddDataCurFloor_GJInfo(item), 0);
    delete item;
    EXPECT_EQ(manager->GetCurVQDWGData_GJInfo(301, line), nullptr);
    AcArray<AcDbObjectId> ids;
    EXPECT_EQ(manager->GetCurDWGRelationData_ObjId_3DShow(301, line, ids), 0);
    EXPECT_EQ(manager->SetCurDWGRelationData_ObjId_3DShow2NULL(301, line), 0);

    EXPECT_EQ(manager->NotifyActiveCurDataBase(database(), L"D:\\p\\F1.dwg", 0), 1);
    // The three loads are F1, F2 and F1 again; the last happens without a reload being asked for,
    // because the key is no longer filed.
    EXPECT_EQ(script.loadedKeys.size(), 3u) << "a deleted floor is loaded again";
}

}  // namespace
