#include <gtest/gtest.h>

#include <memory>

#include "ProjectFixture.h"
#include "support/logicdata/VQVectorEntityInfo.h"
#include "support/projectdb/AccessProject_ComponentsTable.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/ProjectDatabase.h"
#include "support/projectdb/ProjectLayouts.h"
#include "support/projectdb/SLComponentManager.h"
#include "support/projectdb/VQERROR.h"

namespace {

using vqtest::ProjectTest;

const wchar_t kSection[] =
    LR"({"entries": [{"kind": "JM", "dtbl": "1", "edges": [
    {"kind": "Line", "start": [0, 0, 0]}, {"kind": "Line", "start": [400, 0, 0]},
    {"kind": "Line", "start": [400, 600, 0]}]}]})";
const wchar_t kBall[] = LR"({"entries": [{"kind": "QIU", "gd": "50", "center": [1, 2, 3]}]})";

class ComponentTest : public ProjectTest {
  protected:
    void SetUp() override {
        ProjectTest::SetUp();
        Open();
        CString error;
        ASSERT_EQ(table.SetComponent({1, 101, L"KZ1", 1, kSection}, error), 1) << error.ToUtf8();
        ASSERT_EQ(table.SetComponent({2, 301, L"KL1", 1, L""}, error), 1) << error.ToUtf8();
        VQERROR::ClearRecordedErrors();
    }

    CSLComponentManager& manager = *CSLComponentManager::Instance();
    CAccessProject_ComponentsTable table;
};

TEST_F(ComponentTest, TypesInBothForms) {
    int type = -1;
    EXPECT_EQ(manager.GetComType(1, type), 1);
    EXPECT_EQ(type, 101);
    EXPECT_EQ(manager.GetComType(2), 301);
    EXPECT_EQ(manager.GetComType(9, type), 0);
    EXPECT_EQ(type, 101) << "untouched for an unknown component";
    EXPECT_EQ(manager.GetComType(9), 0);
}

TEST_F(ComponentTest, DescriptionsAreKeptUntilTheDataChanges) {
    CVQVectorEntityInfo* first = manager.GetVectorEntityInfo(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager.GetVectorEntityInfo(1), first) << "one object per component";
    const auto* entries = first->GetVectorDrawInfo();
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->GetSize(), 1);
    EXPECT_TRUE((*entries)[0]->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_JM)));
    EXPECT_EQ(manager.GetVectorEntityInfo(2), nullptr) << "no description";
    EXPECT_EQ(manager.GetVectorEntityInfo(9), nullptr) << "no component";

    CString error;
    ASSERT_EQ(table.SetComponent({1, 101, L"KZ1", 1, kBall}, error), 1);
    const CVQVectorEntityInfo* changed = manager.GetVectorEntityInfo(1);
    ASSERT_NE(changed, nullptr);
    EXPECT_TRUE(
        (*changed->GetVectorDrawInfo())[0]->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_QIU)));

    Reopen();
    ASSERT_NE(manager.GetVectorEntityInfo(1), nullptr);
    EXPECT_EQ((*manager.GetVectorEntityInfo(1)->GetVectorDrawInfo())[0]->GetGD(), L"50");
    CConnectManager::Instance()->CloseProject();
    EXPECT_EQ(manager.GetVectorEntityInfo(1), nullptr) << "nothing once the project is closed";
    EXPECT_TRUE(VQERROR::RecordedErrors().empty());
}

TEST_F(ComponentTest, AMalformedDescriptionIsRefusedAndTheOldOneKept) {
    CString error;
    EXPECT_EQ(table.SetComponent({1, 999, L"bad", 1, LR"({"entries": [{"kind": "BOX"}]})"}, error),
              0);
    EXPECT_NE(error.ToUtf8().find("unknown entry kind \"BOX\""), std::string::npos)
        << error.ToUtf8();
    CProject_ComponentRow row;
    ASSERT_EQ(table.GetComponent(1, row), 1);
    EXPECT_EQ(row.comType, 101);
    EXPECT_EQ(row.shape, kSection);
}

TEST_F(ComponentTest, AStoredDescriptionThatDoesNotLoadIsReported) {
    VqProject::CStatement edit(*CConnectManager::Instance()->Database(),
                               "UPDATE component SET shape = ? WHERE com_id = 1");
    ASSERT_TRUE(edit.Bind(CString(L"{\"entries\": [{\"kind\": \"JM\"}]}")).Run());
    EXPECT_EQ(manager.GetVectorEntityInfo(1), nullptr);
    ASSERT_EQ(VQERROR::RecordedErrors().size(), 1u);
    EXPECT_EQ(VQERROR::RecordedErrors()[0].code, CSLComponentManager::kShapeErrorCode);
    EXPECT_EQ(VQERROR::RecordedErrors()[0].message,
              L"component 1: shape description: entries[0]: missing \"edges\"");
    EXPECT_EQ(manager.GetVectorEntityInfo(1), nullptr);
    EXPECT_EQ(VQERROR::RecordedErrors().size(), 1u) << "reported once";
}

TEST_F(ComponentTest, ADescriptionBuiltInMemoryStandsInForTheStoredOne) {
    auto info = std::make_unique<CVQVectorEntityInfo>();
    auto entry = std::make_unique<CVQVectorEntityInfo_JM>();
    entry->AddBian(std::make_unique<CVQVectorEntityInfo_Bian>());  // an edge of no known kind
    info->AddEntry(std::move(entry));
    CVQVectorEntityInfo* given = info.get();
    manager.SetVectorEntityInfo(2, std::move(info));
    EXPECT_EQ(manager.GetVectorEntityInfo(2), given);
    CString error;
    table.SetComponent({3, 101, L"KZ3", 1, L""}, error);
    EXPECT_EQ(manager.GetVectorEntityInfo(2), nullptr) << "forgotten when the data changes";
}

TEST_F(ComponentTest, AFailedParameterUpdateKeepsTheOldParameters) {
    ASSERT_EQ(table.SetVectorParms(1, {{L"b", L"400"}, {L"h", L"600"}}), 1);
    // The database refuses the second row of the next update.
    ASSERT_TRUE(VqProject::CStatement(*CConnectManager::Instance()->Database(),
                                      "CREATE TEMP TRIGGER refuse BEFORE INSERT ON vector_parm "
                                      "WHEN NEW.parm_name = 'refused' "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .Run());
    EXPECT_EQ(table.SetVectorParms(1, {{L"x", L"1"}, {L"refused", L"2"}}), 0);
    NDataModelDataSet* parms = nullptr;
    ASSERT_EQ(table.GetVectorParmDataSet(1, parms), 1);
    const std::unique_ptr<NDataModelDataSet> owned(parms);
    using Field = CProject_VectorParmsTable::CFieldInfo;
    ASSERT_EQ(parms->GetRowCount(), 2);
    EXPECT_EQ(parms->GetAsString(Field::parmname, 1), L"b");
    EXPECT_EQ(parms->GetAsString(Field::parmvalue, 2), L"600");
}

TEST_F(ComponentTest, ParametersKeepTheirOrderAndGoWithTheirComponent) {
    EXPECT_EQ(table.SetVectorParms(1, {{L"h", L"600"}, {L"b", L"400"}}), 1);
    EXPECT_EQ(table.SetVectorParms(1, {{L"z", L"1"}, {L"y", L"2"}, {L"x", L"3"}}), 1);
    EXPECT_EQ(table.SetVectorParms(9, {{L"a", L"1"}}), 0) << "unknown component";

    CString error;
    ASSERT_EQ(table.SetComponent({1, 102, L"KZ1a", 2, kSection}, error), 1);
    NDataModelDataSet* parms = nullptr;
    ASSERT_EQ(table.GetVectorParmDataSet(1, parms), 1);
    std::unique_ptr<NDataModelDataSet> owned(parms);
    using Field = CProject_VectorParmsTable::CFieldInfo;
    ASSERT_EQ(parms->GetRowCount(), 3) << "replacing a component keeps its parameters";
    EXPECT_EQ(parms->GetAsString(Field::parmname, 1), L"z");
    EXPECT_EQ(parms->GetAsString(Field::parmvalue, 3), L"3");

    parms = reinterpret_cast<NDataModelDataSet*>(8);
    EXPECT_EQ(table.GetVectorParmDataSet(9, parms), 0);
    EXPECT_EQ(parms, nullptr);

    EXPECT_EQ(table.RemoveComponent(1), 1);
    EXPECT_EQ(table.RemoveComponent(1), 0);
    EXPECT_EQ(table.GetVectorParmDataSet(1, parms), 0);
    VqProject::CStatement left(*CConnectManager::Instance()->Database(),
                               "SELECT count(*) FROM vector_parm");
    ASSERT_TRUE(left.Next());
    EXPECT_EQ(left.Int(0), 0) << "the parameters went with the component";
}

}  // namespace
