/*
 * Tests CEntCache, a list of entity ids held for one component type, and then CEntCacheManager,
 * whose calls leave no trace. The fixture supplies three real ids; the list tests add and remove
 * them and read the result back through IsModified, which answers whether an id is listed.
 */
#include <gtest/gtest.h>

#include "cache/CEntCache.h"
#include "cache/CEntCacheManager.h"
#include "tests/cache/CacheTestDrawing.h"
#include "tests/support/HostSession.h"

namespace {

class EntCache : public vqtest::HostSession {
  protected:
    // The lines lie at heights 0, 10 and 20. AppendLine closes them again, so the caches deal with
    // ids and not with open entities.
    void SetUp() override {
        HostSession::SetUp();
        for (int i = 0; i < 3; ++i) {
            ids[i] = cachetest::AppendLine(database(), 10.0 * i);
            ASSERT_FALSE(ids[i].isNull());
        }
    }

    AcDbObjectId ids[3];
};

TEST_F(EntCache, ListsEachEntityOnceAndForgetsRemovedOnes) {
    CEntCache cache(301);
    EXPECT_EQ(cache.IsModified(ids[0]), 0) << "an empty list holds nothing";
    cache.Add(ids[0]);
    cache.Add(ids[1]);
    cache.Add(ids[0]);
    EXPECT_EQ(cache.IsModified(ids[0]), 1);
    EXPECT_EQ(cache.IsModified(ids[1]), 1);
    EXPECT_EQ(cache.IsModified(ids[2]), 0);

    // One Remove must be enough after two adds of the same id; a duplicate entry would still be
    // found here.
    cache.Remove(ids[0]);
    EXPECT_EQ(cache.IsModified(ids[0]), 0) << "a second add made no second entry";
    EXPECT_EQ(cache.IsModified(ids[1]), 1);
    cache.Remove(ids[2]);  // absent: nothing happens
    EXPECT_EQ(cache.IsModified(ids[1]), 1);

    cache.Clear();
    EXPECT_EQ(cache.IsModified(ids[1]), 0);
    cache.Add(ids[2]);
    EXPECT_EQ(cache.IsModified(ids[2]), 1) << "a cleared list takes new entries";
}

TEST_F(EntCache, CheckValidComparesTheTypeOnly) {
    CEntCache cache(301);
    cache.Add(ids[0]);
    EXPECT_EQ(cache.GetComtype(), 301);
    EXPECT_EQ(cache.CheckValid(301), 1);
    EXPECT_EQ(cache.CheckValid(302), 0);
    // Even -1 is compared like an ordinary type, with no special meaning.
    EXPECT_EQ(CEntCache(-1).CheckValid(-1), 1);
}

TEST_F(EntCache, CopiesTakeTheTypeAndTheWholeListAndStayApart) {
    CEntCache original(101);
    original.Add(ids[0]);
    original.Add(ids[1]);
    CEntCache copy(original);
    CEntCache assigned(999);
    // The target starts with another type and id, so the loop below also shows that assignment
    // discards the old list instead of merging.
    assigned.Add(ids[2]);
    assigned = original;
    for (const CEntCache* c : {&copy, &assigned}) {
        EXPECT_EQ(c->GetComtype(), 101);
        EXPECT_EQ(c->IsModified(ids[0]), 1);
        EXPECT_EQ(c->IsModified(ids[1]), 1);
        EXPECT_EQ(c->IsModified(ids[2]), 0);
    }
    // Removing from the copy would also empty the original's entry if both shared one list.
    copy.Remove(ids[0]);
    EXPECT_EQ(original.IsModified(ids[0]), 1) << "the copy has a list of its own";
}

TEST_F(EntCache, TheManagerRecordsNothing) {
    CEntCacheManager* manager = CEntCacheManager::Instance();
    manager->InitCurFloor(database(), 1);
    // CheckValid answers 0 even directly after InitCurFloor for the same database.
    EXPECT_EQ(manager->CheckValid(database()), 0);
    manager->Add(database(), 301, ids[0]);
    EXPECT_EQ(manager->IsModified(database(), 301, ids[0]), 0);
    manager->Relocate(database(), 301, 101, ids[0]);
    EXPECT_EQ(manager->IsModified(database(), 101, ids[0]), 0);
    manager->Remove(database(), 301, ids[0]);
    manager->Clear(301);
    manager->Clear();
    // A null database and null id are accepted and get the same 0 as real ones.
    EXPECT_EQ(manager->IsModified(nullptr, 0, AcDbObjectId::kNull), 0);
    EXPECT_EQ(CEntCacheManager::Instance(), manager);
}

}  // namespace
