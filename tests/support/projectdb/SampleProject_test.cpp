#include "support/projectdb/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ProjectFixture.h"
#include "support/logicdata/VQVectorEntityInfo.h"
#include "support/projectdb/AccessProject_ComponentsTable.h"
#include "support/projectdb/AccessProject_FloorTable.h"
#include "support/projectdb/AccessProject_LayerInfoTable.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/ProjectLayouts.h"
#include "support/projectdb/ProjectVar.h"
#include "support/projectdb/SLComponentManager.h"

namespace {

using vqtest::ProjectTest;
using DataSetPtr = std::unique_ptr<NDataModelDataSet>;

std::string KindOf(const CObject* object) { return object->GetRuntimeClass()->m_lpszClassName; }

// The kinds of every entry and edge of every component.
std::set<std::string> KindsUsed(const NDataModelDataSet& components) {
    std::set<std::string> kinds;
    for (int row = 1; row <= components.GetRowCount(); ++row) {
        const int comId = components.GetAsInteger(CProject_ComponentsTable::CFieldInfo::comid, row);
        const CVQVectorEntityInfo* info =
            CSLComponentManager::Instance()->GetVectorEntityInfo(comId);
        EXPECT_NE(info, nullptr) << "component " << comId;
        if (!info || !info->GetVectorDrawInfo()) continue;
        for (const CVQVectorEntityInfo_SimEnt* entry : *info->GetVectorDrawInfo()) {
            kinds.insert(KindOf(entry));
            const CVQBianArray* edges = nullptr;
            if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_BianEnt)))
                edges = static_cast<const CVQVectorEntityInfo_BianEnt*>(entry)->GetBianArr();
            if (entry->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_TaiEnt)))
                edges = static_cast<const CVQVectorEntityInfo_TaiEnt*>(entry)->GetStartBianArr();
            if (edges)
                for (const CVQVectorEntityInfo_Bian* edge : *edges) kinds.insert(KindOf(edge));
        }
    }
    return kinds;
}

TEST_F(ProjectTest, TheSampleProjectHasFloorsLayersAndComponentsOfEveryKind) {
    CString error;
    ASSERT_TRUE(VqProject::CreateSampleProject(Folder(), error)) << error.ToUtf8();
    ASSERT_TRUE(CConnectManager::Instance()->IsProjectOpen());
    Reopen();

    const DataSetPtr floors(CAccessProject_FloorTable().GetSortDataSet());
    ASSERT_NE(floors, nullptr);
    EXPECT_EQ(floors->GetRowCount(), 4);
    for (int row = 1; row <= floors->GetRowCount(); ++row) {
        CString name;
        EXPECT_EQ(CAccessProject_FloorTable().GetFloorDwgName(
                      floors->GetAsInteger(CProject_FloorTable::CFieldInfo::floorid, row), name),
                  1);
        EXPECT_FALSE(name.IsEmpty());
    }

    const DataSetPtr floor1(CAccessProject_LayerInfoTable().GetFloorID_DataSet(1));
    ASSERT_NE(floor1, nullptr);
    EXPECT_GT(floor1->GetRowCount(), 0) << "size switches of floor 1";
    CString layer;
    EXPECT_EQ(CAccessProject_LayerInfoTable().Get3DLayerName(301, layer), 1);
    EXPECT_FALSE(layer.IsEmpty());

    const DataSetPtr components(CAccessProject_ComponentsTable().GetComponentDataSet());
    ASSERT_NE(components, nullptr);
    const std::set<std::string> expected = {
        "CVQVectorEntityInfo_JM",     "CVQVectorEntityInfo_ZUI",     "CVQVectorEntityInfo_ZHU",
        "CVQVectorEntityInfo_TAI",    "CVQVectorEntityInfo_SpecTAI", "CVQVectorEntityInfo_YZ",
        "CVQVectorEntityInfo_QIU",    "CVQVectorEntityInfo_CFT",     "CVQVectorEntityInfo_Line",
        "CVQVectorEntityInfo_Clrcle", "CVQVectorEntityInfo_ArcDD",   "CVQVectorEntityInfo_XHNBian"};
    EXPECT_EQ(KindsUsed(*components), expected);

    for (int row = 1; row <= components->GetRowCount(); ++row) {
        NDataModelDataSet* parms = nullptr;
        const int comId =
            components->GetAsInteger(CProject_ComponentsTable::CFieldInfo::comid, row);
        EXPECT_EQ(CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, parms), 1);
        const DataSetPtr owned(parms);
        EXPECT_GT(parms->GetRowCount(), 0) << "component " << comId;
    }
    EXPECT_NE(CProjectVar::Instance()->GetSteelRelativeGjColor(), CProjectVar::kDefaultSteelColor);
}

TEST_F(ProjectTest, TheSampleIsNotWrittenOverAProject) {
    Open();
    ASSERT_EQ(CAccessProject_FloorTable().SetFloor(9, L"mine", L"mine.dwg", 0), 1);
    CConnectManager::Instance()->CloseProject();

    CString error;
    EXPECT_FALSE(VqProject::CreateSampleProject(Folder() + L"\\", error));
    EXPECT_NE(error.ToUtf8().find("already holds a project"), std::string::npos) << error.ToUtf8();
    EXPECT_FALSE(CConnectManager::Instance()->IsProjectOpen());
    Open();
    const DataSetPtr floors(CAccessProject_FloorTable().GetSortDataSet());
    ASSERT_NE(floors, nullptr);
    EXPECT_EQ(floors->GetRowCount(), 1);
}

}  // namespace
