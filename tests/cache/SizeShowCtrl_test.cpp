/*
 * Checks the size switches that one shared object keeps per component type. They are loaded from
 * the project table's rows of floor 1, overridden through SetSizeCtlInfo and reported back by
 * GetComChanged. The object reads the table when it is made and again on Init, so the order of
 * table writes, Init and Release decides what each test sees.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "cache/CVqSizeShowCtrl.h"
#include "support/projectdb/AccessProject_LayerInfoTable.h"
#include "support/projectdb/ConnectManager.h"
#include "tests/cache/SampleProjectSession.h"

namespace {

CUIntArray Uints(std::initializer_list<unsigned> values) {
    CUIntArray list;
    for (unsigned v : values) list.Add(v);
    return list;
}

std::vector<unsigned> Values(const CUIntArray& list) { return {list.begin(), list.end()}; }

class SizeShowCtrl : public vqtest::SampleProjectSession {
  protected:
    static void SetFloorOneSwitch(int comType, int showSize) {
        CProject_LayerInfoRow row;
        row.floorId = 1;
        row.comType = comType;
        row.showSize = showSize;
        // A fatal failure here returns from this helper only; the calling test goes on.
        ASSERT_EQ(CAccessProject_LayerInfoTable().SetLayerInfo(row), 1);
    }
    // The switches of the sample's types and of one type it does not hold.
    static std::vector<int> Switches() {
        // Fetched anew on each call, so after a Release the switches come from a newly made
        // object.
        CVqSizeShowCtrl* sizes = CVqSizeShowCtrl::Instance();
        return {sizes->IsShowSize(101), sizes->IsShowSize(301), sizes->IsShowSize(501),
                sizes->IsShowSize(102)};
    }
};

TEST_F(SizeShowCtrl, HoldsTheSwitchesOfFloorOnesRowsWithAPositiveType) {
    // These rows are written before the test first asks for the object, so the load meets them.
    // The rows of types 0 and -3 carry switch 1 and still read 0, while 701 reads back 5: a switch
    // is kept as its number, not reduced to 0 or 1.
    SetFloorOneSwitch(0, 1);
    SetFloorOneSwitch(-3, 1);
    SetFloorOneSwitch(701, 5);
    CVqSizeShowCtrl* sizes = CVqSizeShowCtrl::Instance();
    EXPECT_EQ(Switches(), (std::vector<int>{1, 1, 0, 0})) << "102 has no row of floor 1";
    EXPECT_EQ(sizes->IsShowSize(701), 5);
    EXPECT_EQ(sizes->IsShowSize(0), 0);
    EXPECT_EQ(sizes->IsShowSize(-3), 0);
    CUIntArray types, switches;
    sizes->GetComChanged(types, switches);
    EXPECT_EQ(types.GetSize(), 0) << "nothing changed yet";
}

TEST_F(SizeShowCtrl, OverridesCountOnlyForTheLastCall) {
    CVqSizeShowCtrl* sizes = CVqSizeShowCtrl::Instance();
    // 501 appears twice, with 1 and then 0, and ends up as 1. 999 has no row, so its switch has
    // nowhere to go.
    CUIntArray first = Uints({501, 999, 501}), firstSwitches = Uints({1, 1, 0});
    sizes->SetSizeCtlInfo(first, firstSwitches);
    EXPECT_EQ(Switches(), (std::vector<int>{1, 1, 1, 0})) << "the first 501 counts; 999 is ignored";
    EXPECT_EQ(sizes->IsShowSize(999), 0) << "no type is added";

    CUIntArray second = Uints({101}), secondSwitches = Uints({0});
    sizes->SetSizeCtlInfo(second, secondSwitches);
    EXPECT_EQ(Switches(), (std::vector<int>{0, 1, 1, 0})) << "501 keeps the first call's switch";

    // The lists start with an entry of their own to show that GetComChanged appends: 42 and 7 stay
    // in front, 101 and 0 follow. 501 still has its overridden switch but was not in the last
    // call, so it is not reported.
    CUIntArray types = Uints({42}), switches = Uints({7});
    sizes->GetComChanged(types, switches);
    EXPECT_EQ(Values(types), (std::vector<unsigned>{42, 101})) << "appended; 501 is not changed";
    EXPECT_EQ(Values(switches), (std::vector<unsigned>{7, 0}));

    sizes->Init();
    EXPECT_EQ(Switches(), (std::vector<int>{1, 1, 0, 0})) << "Init reloads the table";
    CUIntArray none, noSwitches;
    sizes->GetComChanged(none, noSwitches);
    EXPECT_EQ(none.GetSize(), 0);
}

TEST_F(SizeShowCtrl, InitSeesTheTableAsItIsNow) {
    CVqSizeShowCtrl* sizes = CVqSizeShowCtrl::Instance();
    SetFloorOneSwitch(501, 1);
    // The table already says 1 here; the object still answers from its earlier load.
    EXPECT_EQ(sizes->IsShowSize(501), 0) << "read when made";
    sizes->Init();
    EXPECT_EQ(sizes->IsShowSize(501), 1);
    CVqSizeShowCtrl::Release();
    SetFloorOneSwitch(301, 0);
    EXPECT_EQ(CVqSizeShowCtrl::Instance()->IsShowSize(301), 0) << "a new object reads again";
}

TEST_F(SizeShowCtrl, AProjectWithoutRowsOfFloorOneHoldsNoTypes) {
    const std::pair<const char*, bool> projects[] = {{"an empty project", true},
                                                     {"no project", false}};
    for (const auto& [what, open] : projects) {
        CConnectManager::Instance()->CloseProject();
        if (open) {
            CString error;
            ASSERT_TRUE(CConnectManager::Instance()->OpenProject(Folder() + L"/empty", error))
                << error.ToUtf8();
        }
        // Released after the project has changed, so that the next Instance() loads from this
        // project and not from the one before.
        CVqSizeShowCtrl::Release();
        EXPECT_EQ(Switches(), (std::vector<int>{0, 0, 0, 0})) << what;
        // An override cannot bring in a type either: 101 is given switch 1 and still reads 0.
        CUIntArray types = Uints({101}), switches = Uints({1});
        CVqSizeShowCtrl::Instance()->SetSizeCtlInfo(types, switches);
        EXPECT_EQ(CVqSizeShowCtrl::Instance()->IsShowSize(101), 0) << what;
    }
}

}  // namespace
