/*
 * Checks the helpers that treat id arrays as lists with repeats, the index arithmetic after
 * removals, and the lookup of an id's database. Four lines drawn before each fixture test supply
 * distinct live ids.
 */
#include "editing/ObjectIdArrays.h"

#include <gtest/gtest.h>

#include "host/db/core/AcDbDatabase.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/VqFunEnt.h"
#include "tests/editing_entities/EntityFixture.h"

namespace {

using vqtest::Ids;

class ObjectIdArrays : public vqtest::EntitySession {
  protected:
    void SetUp() override {
        EntitySession::SetUp();
        // The four lines are geometrically equal, so only their ids tell them apart.
        for (AcDbObjectId& id : m_ids) id = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    }
    AcDbObjectId m_ids[4];
};

TEST_F(ObjectIdArrays, SetOperations) {
    const auto [a, b, c, d] = m_ids;

    AcDbObjectIdArray repeated = Ids({a, b, a, c, b});
    VqFun::ent::RemoveSameObjs(repeated);
    EXPECT_EQ(repeated, Ids({a, c, b})) << "the last occurrence of each remains";

    AcDbObjectIdArray ids = Ids({a, b, a, c});
    // The id d is not in the list, and that is no error. From {a, b, a, c} the first a and the c
    // go, leaving {b, a}.
    EXPECT_EQ(VqFun::ent::RemoveObjIdArray(ids, Ids({a, d, c})), RTNORM);
    EXPECT_EQ(ids, Ids({b, a})) << "only the first occurrence goes";

    AcDbObjectIdArray same = Ids({d});
    // Going through a, b, c: a has one equal in the second list, b none and c two, so a, c, c are
    // added behind d.
    VqFun::ent::GetObjIdSame(Ids({a, b, c}), Ids({c, a, c}), same);
    EXPECT_EQ(same, Ids({d, a, c, c})) << "once per equal id of b, appended";

    EXPECT_EQ(VqFun::ent::IsSomeSame(Ids({a, b}), Ids({c, b})), 1);
    EXPECT_EQ(VqFun::ent::IsSomeSame(Ids({a, b}), Ids({c, d})), 0);
    EXPECT_EQ(VqFun::ent::IsSomeSame(Ids({}), Ids({c})), 0);
}

TEST(GetNewIndex, IndexAfterRemovals) {
    struct Case {
        int count;
        std::vector<int> removed;
        int index;
        int expected;
    };
    // With 5 items and item 1 removed, old index 3 becomes 2, and index 1 itself gives -1. Index 9
    // lies past the end and gives 3, the last of the four items left. A negative index or an empty
    // list gives -1.
    const Case cases[] = {
        {5, {1}, 3, 2}, {5, {1}, 1, -1}, {5, {}, 4, 4},    {5, {0, 1, 2}, 4, 1},
        {5, {1}, 9, 3}, {5, {}, 0, 0},   {5, {3}, -1, -1}, {0, {}, 0, -1},
    };
    for (const Case& c : cases) {
        AcGeIntArray removed;
        for (int i : c.removed) removed.append(i);
        EXPECT_EQ(VqFun::ent::GetNewIndex(c.count, removed, c.index), c.expected)
            << "count " << c.count << " index " << c.index;
    }
}

TEST_F(ObjectIdArrays, GetDbFromIdOpensTheObject) {
    EXPECT_EQ(VqFun::ent::GetDbFromId(m_ids[0]), database());
    EXPECT_EQ(VqFun::ent::GetDbFromId(AcDbObjectId()), nullptr);
    ASSERT_EQ(VqFun::ent::Erase(Ids({m_ids[1]})), 1);
    // The id of an erased line is not null, yet the line no longer opens, so the result is null.
    EXPECT_EQ(VqFun::ent::GetDbFromId(m_ids[1]), nullptr);
}

}  // namespace
