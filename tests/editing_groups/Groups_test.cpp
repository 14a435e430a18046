/*
 * Checks GroupFun, which files named groups in a drawing and finds them by name or from one of
 * their members. The link has two sides: the group lists its members, and each member carries the
 * group as a persistent reactor, which is what the lookup from a member depends on. The tests
 * therefore look from both sides after a group is created, changed or removed, and after a refused
 * change. Several outputs are seeded beforehand to show whether a call appends, replaces or leaves
 * them alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editing/GroupFun.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbGroup.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/Transcript.h"
#include "support/arxbase/GUtilDb.h"
#include "support/arxbase/VqFunEnt.h"
#include "tests/support/HostSession.h"

namespace {

AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) {
    AcDbObjectIdArray array;
    for (const AcDbObjectId& id : ids) array.append(id);
    return array;
}

class Groups : public vqtest::HostSession {
  protected:
    // The height y only keeps the lines apart. After the append the drawing owns the line, so the
    // pointer is released and then closed, which lets GroupFun open it.
    static AcDbObjectId AddLine(double y) {
        auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, y, 0), AcGePoint3d(10, y, 0));
        AcDbObjectId id;
        EXPECT_NE(CGUtilDb::append(line.get(), id), 0);
        line.release()->close();
        return id;
    }
    // The expectation sits in the helper, so a group that could not be made is reported here and
    // not only through later lookups.
    AcDbObjectId MakeGroup(const AcDbObjectIdArray& members, const wchar_t* name) {
        AcDbObjectId id;
        EXPECT_EQ(GroupFun::createGroup(database(), members, name, id), 1);
        return id;
    }
    // The list stays empty when the id is not that of a group, so callers can compare the result
    // directly.
    static AcDbObjectIdArray Members(AcDbObjectId groupId) {
        AcDbObjectIdArray ids;
        GroupFun::GetObjsInGroup(groupId, ids);
        return ids;
    }
    static std::vector<std::wstring> Alerts() { return vqed::ShownTexts(vqed::ShownKind::kAlert); }
};

TEST_F(Groups, CreatedGroupsAreFoundByNameAndByMember) {
    const AcDbObjectId a = AddLine(0), b = AddLine(1);
    const AcDbObjectId g = MakeGroup(Ids({a, b}), L"G1");
    EXPECT_EQ(GroupFun::IsGroupExist(L"G1"), 1);
    EXPECT_EQ(GroupFun::IsGroupExist(database(), L"other"), 0);
    // Holds a line's id in advance, so that a failed lookup which cleared or changed it would be
    // noticed.
    AcDbObjectId found = a;
    EXPECT_EQ(GroupFun::GetGroupId(L"other", found), 0);
    EXPECT_EQ(found, a) << "unchanged when not found";
    EXPECT_EQ(GroupFun::GetGroupId(L"G1", found), 1);
    EXPECT_EQ(found, g);
    EXPECT_EQ(Members(g), Ids({a, b}));

    AcDbGroup* group = nullptr;
    ASSERT_EQ(acdbOpenObject(group, g, AcDb::kForRead), Acad::eOk);
    // No description was passed in: createGroup uses the group's name for it.
    EXPECT_STREQ(group->description(), L"G1");
    EXPECT_TRUE(group->isSelectable());
    group->close();

    AcDbObjectId first, withMembers;
    AcDbObjectIdArray members;
    // Goes from the member to its group. The three-argument form below also returns the full
    // member list, including the entity asked about.
    EXPECT_EQ(GroupFun::GetGroup(b, first), 1);
    EXPECT_EQ(first, g);
    EXPECT_EQ(GroupFun::GetGroup(a, withMembers, members), 1);
    EXPECT_EQ(withMembers, g);
    EXPECT_EQ(members, Ids({a, b}));
    EXPECT_EQ(GroupFun::GetGroup(AddLine(2), first), 0);
}

TEST_F(Groups, AGroupThatCannotBeFiledLeavesNothing) {
    const AcDbObjectId a = AddLine(0);
    MakeGroup(Ids({a}), L"G1");
    AcDbObjectId id;
    // The member a is already in G1, so a leftover of the refused group would show up as a second
    // group on it.
    EXPECT_EQ(GroupFun::createGroup(database(), Ids({a}), L"", id), 0) << "an empty key";
    AcDbObjectIdArray all;
    // The drawing still holds one group, G1, so the refused one is not in the dictionary either.
    EXPECT_EQ(GroupFun::GetAllGroup(database(), all), 1);
    EXPECT_EQ(all.length(), 1);
    AcDbObjectIdArray groups;
    EXPECT_EQ(GroupFun::GetGroup(a, groups), 1);
    EXPECT_EQ(groups.length(), 1) << "the refused group left no reactor on its member";
}

TEST_F(Groups, WithoutAWorkingDatabaseTheNamedFormsAlert) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbObjectId id;
    EXPECT_EQ(GroupFun::IsGroupExist(L"G1"), 0);
    EXPECT_EQ(GroupFun::GetGroupId(L"G1", id), 0);
    EXPECT_EQ(GroupFun::createGroup(AcDbObjectIdArray(), L"G1", id), 0);
    acdbHostApplicationServices()->setWorkingDatabase(database());
    // These overloads take no database and use the working one. Each of the three calls alerts
    // once and returns 0.
    EXPECT_EQ(Alerts(), std::vector<std::wstring>(3, L"No database!"));
}

TEST_F(Groups, ANullDatabaseHasNoGroupDictionary) {
    AcDbObjectIdArray ids;
    AcDbObjectId id;
    EXPECT_EQ(GroupFun::GetAllGroup(nullptr, ids), 0);
    EXPECT_EQ(GroupFun::IsGroupExist(nullptr, L"G1"), 0);
    EXPECT_EQ(GroupFun::createGroup(nullptr, ids, L"G1", id), 0);
    // A null database passed explicitly fails at the group dictionary and so has another text than
    // a missing working database.
    EXPECT_EQ(Alerts(), std::vector<std::wstring>(3, L"Failed to get GroupDictionary!"));
}

TEST_F(Groups, GetAllGroupAppendsInDictionaryOrder) {
    const AcDbObjectId a = AddLine(0);
    // One line may belong to several groups at once, which the lookups from a member have to allow
    // for.
    const AcDbObjectId g1 = MakeGroup(Ids({a}), L"A");
    const AcDbObjectId g2 = MakeGroup(Ids({a}), L"B");
    AcDbObjectIdArray all = Ids({a});
    EXPECT_EQ(GroupFun::GetAllGroup(database(), all), 1);
    EXPECT_EQ(all, Ids({a, g1, g2}));
}

TEST_F(Groups, GroupObjectsKeepsEachValidMemberOnce) {
    const AcDbObjectId a = AddLine(0), b = AddLine(1), c = AddLine(2), gone = AddLine(3);
    ASSERT_EQ(VqFun::ent::Erase(Ids({gone})), 1);
    const AcDbObjectId g = MakeGroup(Ids({a, b}), L"G");
    // The members {a, b} followed by {a, c, c}, with the erased line left out, reduce to {b, a, c}
    // when only the last of each repeated id is kept.
    GroupFun::GroupObjects(Ids({a, c, gone, c}), g);
    EXPECT_EQ(Members(g), Ids({b, a, c})) << "the last occurrence of a repeated id stays";
    // Adding a member that is already there moves it to the end: {b, a, c} and b give {a, c, b}.
    GroupFun::AppendObject(b, g);
    EXPECT_EQ(Members(g), Ids({a, c, b}));
}

TEST_F(Groups, GroupObjectsOnSomethingElseChangesNothing) {
    const AcDbObjectId a = AddLine(0), b = AddLine(1);
    // The target id is a line, not a group. The line b must not be left with a link to it, which
    // the lookup from b confirms.
    GroupFun::GroupObjects(Ids({b}), a);
    AcDbObjectIdArray groups;
    EXPECT_EQ(GroupFun::GetGroup(b, groups), 0);
    EXPECT_EQ(GroupFun::IsGroupId(a), 0);
}

TEST_F(Groups, AMemberListTheHostRefusesLeavesTheGroupAsItWas) {
    const AcDbObjectId a = AddLine(0);
    const AcDbObjectId g = MakeGroup(Ids({a}), L"G");
    // A live object that is no entity passes the validity check but cannot be a member.
    GroupFun::GroupObjects(Ids({database()->layerZero()}), g);
    EXPECT_EQ(Members(g), Ids({a}));
    AcDbObjectId group;
    // Besides the member list, the link from a back to its group has survived the refused change.
    EXPECT_EQ(GroupFun::GetGroup(a, group), 1);
}

TEST_F(Groups, TheFirstGroupByIdTheLastByOpenObject) {
    const AcDbObjectId a = AddLine(0);
    const AcDbObjectId g1 = MakeGroup(Ids({a}), L"G1");
    const AcDbObjectId g2 = MakeGroup(Ids({a}), L"G2");
    AcDbObjectIdArray groups;
    EXPECT_EQ(GroupFun::GetGroup(a, groups), 1);
    // The array form returns all groups of the line, in the order in which it joined them.
    EXPECT_EQ(groups, Ids({g1, g2}));
    AcDbObjectId byId, byObject;
    EXPECT_EQ(GroupFun::GetGroup(a, byId), 1);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, a, AcDb::kForRead), Acad::eOk);
    // For a line in two groups, the overload for an open object gives the last group while the one
    // for an id gives the first. Exchanging one for the other changes the result for such a line.
    EXPECT_EQ(GroupFun::GetGroup(entity, byObject), 1);
    entity->close();
    EXPECT_EQ(byId, g1);
    EXPECT_EQ(byObject, g2);
    // The cast selects the overload that takes an object pointer; a null object gives 0.
    EXPECT_EQ(GroupFun::GetGroup(static_cast<const AcDbObject*>(nullptr), byObject), 0);
}

TEST_F(Groups, RemoveGroupErasesMembersOnlyWhenAsked) {
    // The second round makes a group with the same name G again, in the same drawing, after the
    // first round has removed it.
    for (int eraseMembers : {0, 1}) {
        const AcDbObjectId a = AddLine(0), b = AddLine(1);
        const AcDbObjectId g = MakeGroup(Ids({a, b}), L"G");
        GroupFun::RemoveGroup(g, eraseMembers);
        EXPECT_EQ(GroupFun::IsGroupId(g), 0) << eraseMembers;
        EXPECT_EQ(GroupFun::IsGroupExist(database(), L"G"), 0);
        const int alive = eraseMembers ? 0 : 1;
        EXPECT_EQ(VqFun::ent::IsObjectValid(a) != 0, alive != 0) << eraseMembers;
        EXPECT_EQ(VqFun::ent::IsObjectValid(b) != 0, alive != 0) << eraseMembers;
        AcDbObjectId group;
        if (alive) {
            // The surviving line has lost its link to the group too, and not just the group its
            // entry for the line.
            EXPECT_EQ(GroupFun::GetGroup(a, group), 0) << "no longer grouped";
        }
    }
}

TEST_F(Groups, RemoveEntGroupUnlinksTheEntityOnly) {
    const AcDbObjectId a = AddLine(0), b = AddLine(1);
    const AcDbObjectId g = MakeGroup(Ids({a, b}), L"G");
    // Both sides of the link are cut: a leaves the member list and no longer finds the group,
    // while b keeps both.
    GroupFun::RemoveEntGroup(a, g);
    EXPECT_EQ(Members(g), Ids({b}));
    AcDbObjectId group;
    EXPECT_EQ(GroupFun::GetGroup(a, group), 0);
    EXPECT_EQ(GroupFun::GetGroup(b, group), 1);
}

TEST_F(Groups, RemovePersisReactorTellsWhetherOneWasThere) {
    const AcDbObjectId a = AddLine(0), loose = AddLine(1);
    const AcDbObjectId g = MakeGroup(Ids({a}), L"G");
    EXPECT_EQ(GroupFun::RemovePersisReactor(loose, g), 0) << "no reactors";
    // The line a does have a reactor, namely its group, but the id asked for is not that one.
    EXPECT_EQ(GroupFun::RemovePersisReactor(a, loose), 0) << "not among them";
    EXPECT_EQ(GroupFun::RemovePersisReactor(a, g), 1);
    AcDbObjectId group;
    // Taking the reactor away is enough to make the lookup from the member fail, so that lookup
    // rests on the reactor. A second removal finds nothing and gives 0.
    EXPECT_EQ(GroupFun::GetGroup(a, group), 0);
    EXPECT_EQ(GroupFun::RemovePersisReactor(a, g), 0);
    AcDbEntity* entity = nullptr;
    // Opening for write would fail if the call that found no reactors had returned with the line
    // still open.
    ASSERT_EQ(acdbOpenObject(entity, loose, AcDb::kForWrite), Acad::eOk)
        << "every path closes the entity";
    entity->close();
}

TEST_F(Groups, NamesAndColours) {
    const AcDbObjectId a = AddLine(0), b = AddLine(1);
    const AcDbObjectId g = MakeGroup(Ids({a, b}), L"G");
    CString name = L"kept";
    EXPECT_EQ(GroupFun::GetGroupName(a, name), 0);
    EXPECT_EQ(name, L"kept");
    // A line cannot be renamed as a group, so the call gives 0, just as reading its name does and
    // leaves the text untouched.
    EXPECT_EQ(GroupFun::SetGroupName(a, L"X"), 0);
    EXPECT_EQ(GroupFun::SetGroupName(g, L"Renamed"), 1);
    EXPECT_EQ(GroupFun::GetGroupName(g, name), 1);
    EXPECT_EQ(name, L"Renamed");
    // The new name also works for the lookup by name, so the rename reaches the key under which
    // the group is filed.
    EXPECT_EQ(GroupFun::IsGroupExist(database(), L"Renamed"), 1);

    GroupFun::SetGroupColor(g, 3);
    for (const AcDbObjectId& id : {a, b}) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
        // The colour is set on the member entities themselves, which is why each one is opened to
        // check it.
        EXPECT_EQ(entity->colorIndex(), 3);
        entity->close();
    }
}

TEST_F(Groups, GetObjsInGroupDropsErasedMembers) {
    const AcDbObjectId a = AddLine(0), b = AddLine(1);
    const AcDbObjectId g = MakeGroup(Ids({a, b}), L"G");
    // The line is erased directly and not through GroupFun, so leaving it out is up to
    // GetObjsInGroup.
    ASSERT_EQ(VqFun::ent::Erase(Ids({a})), 1);
    EXPECT_EQ(Members(g), Ids({b}));
    EXPECT_EQ(Members(b), AcDbObjectIdArray()) << "not a group";
}

TEST_F(Groups, SortObjectsSplitsLooseEntitiesFromGroups) {
    const AcDbObjectId a = AddLine(0), b = AddLine(1), c = AddLine(2), d = AddLine(3);
    const AcDbObjectId g1 = MakeGroup(Ids({a, b}), L"G1");
    const AcDbObjectId g2 = MakeGroup(Ids({d}), L"G2");
    AcDbObjectIdArray loose = Ids({d}), groups = Ids({g2});
    // The lines a and b both lead to g1, which is added once. The line c has no group and goes to
    // the loose list. The line d leads to g2, which is already in the output and is not repeated.
    GroupFun::SortObjects(Ids({a, c, b, d}), loose, groups);
    EXPECT_EQ(loose, Ids({d, c})) << "appended, not emptied";
    EXPECT_EQ(groups, Ids({g2, g1}));
}

}  // namespace
