/*
 * Checks that a group and its members agree on who belongs to whom, from both sides: the group's
 * own list of ids, and the persistent reactors that lead from an entity back to its groups. The
 * fixture gives each test a database with four segments, and createGroup files a group over some
 * of them in the group dictionary. The tests then open the group, change it, close it, and look at
 * the entities through GroupsOf. Closing comes first because the checks open the same objects
 * again, and an object still open for write refuses a second open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DbTestUtil.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbGroup.h"

namespace {

using vqdbtest::AppendSegment;

// The groups found through an entity's persistent reactors, in reactor order.
std::vector<AcDbObjectId> GroupsOf(AcDbObjectId entityId) {
    std::vector<AcDbObjectId> groups;
    AcDbEntity* entity = nullptr;
    // An entity that cannot be opened gives an empty list, the same answer as an entity without
    // groups.
    if (acdbOpenAcDbEntity(entity, entityId, AcDb::kForRead) != Acad::eOk) return groups;
    // The array is null, not empty, when the entity has no reactors.
    if (const AcDbVoidPtrArray* reactors = entity->reactors()) {
        for (void* reactor : *reactors) {
            // The array holds untyped pointers, and an object id can be taken only from those that
            // stand for a persistent reactor.
            if (!acdbIsPersistentReactor(reactor)) continue;
            const AcDbObjectId id = acdbPersistentReactorObjectId(reactor);
            AcDbGroup* group = nullptr;
            // Any object can be a persistent reactor, so the typed open doubles as the filter: it
            // fails for an id that is not a group, and that id is left out.
            if (acdbOpenObject(group, id, AcDb::kForRead) == Acad::eOk) {
                groups.push_back(id);
                group->close();
            }
        }
    }
    entity->close();
    return groups;
}

// gtest builds a new fixture for each test, so groups and reactors left by one test are not seen
// by the next.
class Groups : public ::testing::Test {
  protected:
    void SetUp() override {
        // Four ids in a fixed order, made with x = 0 to 3; the tests pick members by index.
        for (int i = 0; i < 4; ++i) members.append(AppendSegment(db, AcGePoint3d(i, 0, 0)));
    }

    // Made outside the database with members, then filed, as a caller creates a group.
    AcDbObjectId createGroup(const wchar_t* name, const AcDbObjectIdArray& ids) {
        auto* group = new AcDbGroup(name);
        EXPECT_EQ(group->append(ids), Acad::eOk);
        AcDbDictionary* groups = nullptr;
        EXPECT_EQ(db.getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        // Filing the group makes it part of the database, which owns it from then on, and yields
        // its id. The group is still open after this, so it has to be closed here and not deleted.
        EXPECT_EQ(groups->setAt(name, group, id), Acad::eOk);
        groups->close();
        group->close();
        return id;
    }

    AcDbDatabase db;
    AcDbObjectIdArray members;
};

// The second segment is in both groups and the third in neither, so the reactor lists should have
// two entries, in the order the groups were made, and none.
TEST_F(Groups, MembersLinkBackThroughPersistentReactors) {
    AcDbObjectIdArray firstTwo;
    firstTwo.append(members[0]);
    firstTwo.append(members[1]);
    const AcDbObjectId a = createGroup(L"A", firstTwo);
    AcDbObjectIdArray secondOnly;
    secondOnly.append(members[1]);
    const AcDbObjectId b = createGroup(L"B", secondOnly);
    EXPECT_EQ(GroupsOf(members[0]), std::vector<AcDbObjectId>{a});
    // The outer parentheses keep the preprocessor from splitting the macro argument at the comma
    // between a and b.
    EXPECT_EQ(GroupsOf(members[1]), (std::vector<AcDbObjectId>{a, b}));
    EXPECT_TRUE(GroupsOf(members[2]).empty());

    AcDbGroup* group = nullptr;
    ASSERT_EQ(acdbOpenObject(group, a, AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(group->name(), L"A");
    // The constructor was given a single string, which is expected to serve as the description as
    // well.
    EXPECT_STREQ(group->description(), L"A");
    EXPECT_TRUE(group->isSelectable());
    AcDbObjectIdArray ids;
    EXPECT_EQ(group->allEntityIds(ids), 2);
    EXPECT_EQ(ids, firstTwo);
    group->close();
}

TEST_F(Groups, AppendRemoveClear) {
    const AcDbObjectId id = createGroup(L"G", AcDbObjectIdArray());
    AcDbGroup* group = nullptr;
    ASSERT_EQ(acdbOpenObject(group, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(group->append(members[2]), Acad::eOk);
    // The refused calls from here to the other database's segment must leave the list as it was,
    // with one entry; the count of 3 further down would show an entry too many.
    EXPECT_EQ(group->append(members[2]), Acad::eDuplicateKey);
    EXPECT_EQ(group->append(db.layerZero()), Acad::eNotAnEntity);
    EXPECT_EQ(group->append(AcDbObjectId::kNull), Acad::eNullObjectId);
    AcDbDatabase other;
    EXPECT_EQ(group->append(AppendSegment(other)), Acad::eWrongDatabase);
    // The list goes from [2] to [0, 2] here, and to [0, 1, 2] with the insertion at 1. Index 9 is
    // past the end and refused, so members[2] ends at index 2.
    EXPECT_EQ(group->prepend(members[0]), Acad::eOk);
    EXPECT_EQ(group->insertAt(1, members[1]), Acad::eOk);
    EXPECT_EQ(group->insertAt(9, members[3]), Acad::eInvalidIndex);
    int index = -1;
    EXPECT_EQ(group->getIndex(members[2], index), Acad::eOk);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(group->numEntities(), 3);
    EXPECT_EQ(group->remove(members[1]), Acad::eOk);
    EXPECT_EQ(group->remove(members[1]), Acad::eKeyNotFound);
    group->close();
    // Removing an entity from the group must also take away the link on the entity's side.
    EXPECT_TRUE(GroupsOf(members[1]).empty());
    EXPECT_EQ(GroupsOf(members[2]), std::vector<AcDbObjectId>{id});

    ASSERT_EQ(acdbOpenObject(group, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(group->clear(), Acad::eOk);
    EXPECT_EQ(group->numEntities(), 0);
    AcDbObjectIdArray all(members);
    // Segments 0 and 2 were members before the clear. Finding the group exactly once on each
    // segment afterwards shows that the old links went and that none was doubled.
    EXPECT_EQ(group->append(all), Acad::eOk);
    group->close();
    for (const AcDbObjectId& member : members)
        EXPECT_EQ(GroupsOf(member), std::vector<AcDbObjectId>{id});
}

TEST_F(Groups, ErasedMembersAreNotListed) {
    const AcDbObjectId id = createGroup(L"G", members);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, members[1], AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
    AcDbGroup* group = nullptr;
    ASSERT_EQ(acdbOpenObject(group, id, AcDb::kForRead), Acad::eOk);
    // The group was not touched when the entity was erased, yet it counts 3 of its 4 members:
    // erased ones are passed over when the list is read.
    EXPECT_EQ(group->numEntities(), 3);
    AcDbObjectIdArray ids;
    group->allEntityIds(ids);
    EXPECT_FALSE(ids.contains(members[1]));
    group->close();
}

TEST_F(Groups, ColourGoesToEveryMember) {
    const AcDbObjectId id = createGroup(L"G", members);
    // One member is held open for write by the caller; it takes the colour too.
    AcDbEntity* held = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(held, members[0], AcDb::kForWrite), Acad::eOk);
    AcDbGroup* group = nullptr;
    ASSERT_EQ(acdbOpenObject(group, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(group->setColorIndex(1), Acad::eOk);
    // Colour indices end at 256, so 300 is refused, and the members must keep the 1 set just
    // before.
    EXPECT_EQ(group->setColorIndex(300), Acad::eInvalidInput);
    group->close();
    // The loop below opens this entity for read, which would fail while it is still open for
    // write.
    held->close();
    for (const AcDbObjectId& member : members) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, member, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(entity->colorIndex(), 1);
        entity->close();
    }
    // A member open for read elsewhere is left and reported.
    ASSERT_EQ(acdbOpenAcDbEntity(held, members[2], AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(group, id, AcDb::kForWrite), Acad::eOk);
    // A reader blocks opening for write, so the group cannot recolour this member and passes the
    // status on; the member keeps colour 1.
    EXPECT_EQ(group->setColorIndex(3), Acad::eWasOpenForRead);
    group->close();
    EXPECT_EQ(held->colorIndex(), 1);
    held->close();
}

TEST_F(Groups, RenamingAndErasing) {
    const AcDbObjectId id = createGroup(L"Old", members);
    createGroup(L"Taken", AcDbObjectIdArray());
    AcDbGroup* group = nullptr;
    ASSERT_EQ(acdbOpenObject(group, id, AcDb::kForWrite), Acad::eOk);
    // Names are keys in the group dictionary, so one held by another group is refused, and the
    // group can still be renamed afterwards.
    EXPECT_EQ(group->setName(L"Taken"), Acad::eDuplicateKey);
    EXPECT_EQ(group->setName(L"New"), Acad::eOk);
    EXPECT_STREQ(group->name(), L"New");
    ASSERT_EQ(group->erase(), Acad::eOk);
    group->close();
    for (const AcDbObjectId& member : members) EXPECT_TRUE(GroupsOf(member).empty());
    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(db.getGroupDictionary(groups), Acad::eOk);
    // Erasing a group takes its own entry out of the dictionary, under the new name, and leaves
    // the other group's entry alone.
    EXPECT_FALSE(groups->has(L"New"));
    EXPECT_TRUE(groups->has(L"Taken"));
    groups->close();
    // The members stay in the drawing.
    for (const AcDbObjectId& member : members) EXPECT_FALSE(member.isErased());
}

TEST_F(Groups, PersistentReactorsOfAnyObject) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, members[0], AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(entity->reactors(), nullptr);
    entity->addPersistentReactor(members[1]);
    entity->addPersistentReactor(members[2]);
    // Adding an id a second time changes nothing: three calls leave two entries, with members[2]
    // at index 1.
    entity->addPersistentReactor(members[1]);
    ASSERT_NE(entity->reactors(), nullptr);
    ASSERT_EQ(entity->reactors()->length(), 2);
    EXPECT_TRUE(acdbIsPersistentReactor(entity->reactors()->at(0)));
    EXPECT_EQ(acdbPersistentReactorObjectId(entity->reactors()->at(1)), members[2]);
    EXPECT_EQ(entity->removePersistentReactor(members[1]), Acad::eOk);
    EXPECT_EQ(entity->removePersistentReactor(members[1]), Acad::eKeyNotFound);
    EXPECT_EQ(entity->removePersistentReactor(members[2]), Acad::eOk);
    // Once the last reactor is removed the array is null again, as it was before the first was
    // added.
    EXPECT_EQ(entity->reactors(), nullptr);
    entity->close();
    // Both helpers accept a null pointer and answer "not persistent" and the null id.
    EXPECT_FALSE(acdbIsPersistentReactor(nullptr));
    EXPECT_TRUE(acdbPersistentReactorObjectId(nullptr).isNull());
}

}  // namespace
