/*
 * Stores floors, layer rows, components, parameters and a project color, then checks that a closed
 * and reopened project gives back the same data. Fill writes the data, Take reads all of it into
 * data sets, and ExpectSame compares a snapshot from before the reopening with one from after it.
 * Since two equal snapshots could both be wrong, the test also checks single values against what
 * Fill stored. Further tests cover replacing and removing floors and the rules for drawing names.
 * Text full of SQL syntax goes through several columns to show that it is stored as plain data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ProjectFixture.h"
#include "support/projectdb/AccessProject_ComponentsTable.h"
#include "support/projectdb/AccessProject_FloorTable.h"
#include "support/projectdb/AccessProject_LayerInfoTable.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/ProjectDatabase.h"
#include "support/projectdb/ProjectLayouts.h"
#include "support/projectdb/ProjectVar.h"

namespace {

using vqtest::ProjectTest;
using DataSetPtr = std::unique_ptr<NDataModelDataSet>;

// Text that would change a statement built by pasting it in.
const wchar_t kHostileName[] = L"1'); DROP TABLE floor; -- \"B1\"; '' ;";

constexpr int kAll = CProject_LayerInfoTable::kAllFloors;

// Rows are stored out of their expected order, so that the sorting of the data sets can be seen.
// The project must be open.
void Fill() {
    CAccessProject_FloorTable floors;
    // Floors 2, -1 and 1 get the sort indexes 2, 0 and 1, so they must come back as -1, 1, 2. The
    // basement also shows that negative floor numbers are accepted.
    ASSERT_EQ(floors.SetFloor(2, L"二层", L"F2.dwg", 2), 1);
    ASSERT_EQ(floors.SetFloor(-1, kHostileName, L"B1.dwg", 0), 1);
    ASSERT_EQ(floors.SetFloor(1, L"首层", L"F1.dwg", 1), 1);

    CAccessProject_LayerInfoTable layers;
    // The large negative color must survive as a signed 32-bit number.
    const CProject_LayerInfoRow rows[] = {
        {kAll, 301, L"GJ-梁", 2, 7, 0, L"3D-梁", -1040187390, L"t", 4},
        {kAll, 101, kHostileName, 1, 15, 0, L"3D-柱", 5, L"", 0},
        {1, 301, L"GJ-梁-1", 3, 3, 1, L"3D-梁-1", 6, L"", 0},
    };
    for (const CProject_LayerInfoRow& row : rows) ASSERT_EQ(layers.SetLayerInfo(row), 1);

    CAccessProject_ComponentsTable components;
    CString error;
    ASSERT_EQ(components.SetComponent({7, 301, kHostileName, 1, L"{\"entries\": []}"}, error), 1)
        << error.ToUtf8();
    ASSERT_EQ(components.SetComponent({3, 101, L"KZ1", 2, L""}, error), 1);
    // The names are deliberately not in alphabetical order: b, a, h must come back in just this
    // order. The empty value of h must stay a row of its own.
    ASSERT_EQ(components.SetVectorParms(7, {{L"b", L"300"}, {L"a", kHostileName}, {L"h", L""}}), 1);
    ASSERT_EQ(CProjectVar::Instance()->SetSteelRelativeGjColor(-1027423549), 1);
}

// Everything the project holds, as data sets.
struct Snapshot {
    // The snapshot owns its data sets, so it can outlive the connection they were read from.
    DataSetPtr floors, allFloorLayers, floor1Layers, components, parms7, parms3;
    int steelColor = 0;
};

Snapshot Take() {
    Snapshot s;
    s.floors.reset(CAccessProject_FloorTable().GetSortDataSet());
    s.allFloorLayers.reset(CAccessProject_LayerInfoTable().GetFloorID_DataSet(kAll));
    s.floor1Layers.reset(CAccessProject_LayerInfoTable().GetFloorID_DataSet(1));
    CAccessProject_ComponentsTable components;
    s.components.reset(components.GetComponentDataSet());
    // GetVectorParmDataSet hands a data set to the caller through this pointer. It goes into its
    // owner before the pointer is used again, or the first data set would be lost.
    NDataModelDataSet* parms = nullptr;
    EXPECT_EQ(components.GetVectorParmDataSet(7, parms), 1);
    s.parms7.reset(parms);
    // Component 3 has no parameters, which still counts as success and gives an empty data set.
    EXPECT_EQ(components.GetVectorParmDataSet(3, parms), 1);
    s.parms3.reset(parms);
    s.steelColor = CProjectVar::Instance()->GetSteelRelativeGjColor();
    return s;
}

void ExpectSame(const DataSetPtr& a, const DataSetPtr& b, const char* what) {
    // Two null pointers must not pass as equal, and the next line dereferences both.
    ASSERT_TRUE(a && b) << what;
    EXPECT_TRUE(a->HasSameContent(*b)) << what;
}

TEST_F(ProjectTest, ReopenedProjectHoldsWhatWasStored) {
    Open();
    Fill();
    // These data sets are compared after their project was closed, so they must hold the rows
    // themselves.
    const Snapshot before = Take();
    Reopen();
    const Snapshot after = Take();
    ExpectSame(before.floors, after.floors, "floors");
    ExpectSame(before.allFloorLayers, after.allFloorLayers, "layer rows of every floor");
    ExpectSame(before.floor1Layers, after.floor1Layers, "layer rows of floor 1");
    ExpectSame(before.components, after.components, "components");
    ExpectSame(before.parms7, after.parms7, "parameters");
    ExpectSame(before.parms3, after.parms3, "no parameters");
    EXPECT_EQ(after.steelColor, -1027423549);

    // What the data sets hold, beyond being the same.
    using FloorField = CProject_FloorTable::CFieldInfo;
    const NDataModelDataSet& floors = *after.floors;
    ASSERT_EQ(floors.GetRowCount(), 3);
    EXPECT_EQ(floors.GetAsInteger(FloorField::floorid, 1), -1) << "sorted by sort index";
    EXPECT_EQ(floors.GetAsString(FloorField::floorname, 1), kHostileName);
    // Row 3 is floor 2, which has the highest sort index although it was stored first.
    EXPECT_EQ(floors.GetAsString(FloorField::dwgname, 3), L"F2.dwg");

    using LayerField = CProject_LayerInfoTable::CFieldInfo;
    ASSERT_EQ(after.allFloorLayers->GetRowCount(), 2);
    EXPECT_EQ(after.allFloorLayers->GetAsInteger(LayerField::comtype, 1), 101) << "by type";
    EXPECT_EQ(after.allFloorLayers->GetAsString(LayerField::layername, 1), kHostileName);
    // Type 301 was stored before 101 but comes second, so row 2 carries its color.
    EXPECT_EQ(after.allFloorLayers->GetAsInteger(LayerField::color3d, 2), -1040187390);
    EXPECT_EQ(after.allFloorLayers->GetAsString(LayerField::text, 2), L"t");
    ASSERT_EQ(after.floor1Layers->GetRowCount(), 1);
    EXPECT_EQ(after.floor1Layers->GetAsInteger(LayerField::showsize, 1), 1);

    using ComponentField = CProject_ComponentsTable::CFieldInfo;
    ASSERT_EQ(after.components->GetRowCount(), 2);
    // Components come by id: 7 was stored first and is in row 2, while row 1 is component 3 on
    // floor 2.
    EXPECT_EQ(after.components->GetAsInteger(ComponentField::comid, 2), 7);
    EXPECT_EQ(after.components->GetAsString(ComponentField::comname, 2), kHostileName);
    EXPECT_EQ(after.components->GetAsInteger(ComponentField::floorid, 1), 2);

    using ParmField = CProject_VectorParmsTable::CFieldInfo;
    const NDataModelDataSet& parms = *after.parms7;
    ASSERT_EQ(parms.GetRowCount(), 3);
    EXPECT_EQ(parms.GetAsString(ParmField::parmname, 1), L"b");
    EXPECT_EQ(parms.GetAsString(ParmField::parmvalue, 2), kHostileName);
    EXPECT_EQ(parms.GetAsString(ParmField::parmvalue, 3), L"");
    EXPECT_EQ(after.parms3->GetRowCount(), 0);

    CString name;
    EXPECT_EQ(CAccessProject_FloorTable().GetFloorDwgName(-1, name), 1);
    EXPECT_EQ(name, L"B1.dwg");
}

TEST_F(ProjectTest, FloorsAreReplacedAndRemovedByNumber) {
    Open();
    CAccessProject_FloorTable floors;
    EXPECT_EQ(floors.SetFloor(1, L"首层", L"F1.dwg", 0), 1);
    // The same number again replaces the name, the drawing and the sort index; it does not add a
    // second floor.
    EXPECT_EQ(floors.SetFloor(1, L"一层", L"L1.dwg", 5), 1);
    CString name;
    EXPECT_EQ(floors.GetFloorDwgName(1, name), 1);
    EXPECT_EQ(name, L"L1.dwg");
    EXPECT_EQ(floors.GetFloorDwgName(2, name), 0);
    EXPECT_EQ(name, L"L1.dwg") << "untouched for an unknown floor";
    EXPECT_EQ(floors.RemoveFloor(1), 1);
    // The result tells whether a floor was removed, so a second removal gives 0.
    EXPECT_EQ(floors.RemoveFloor(1), 0);
    EXPECT_EQ(floors.GetSortDataSet(), nullptr) << "no floors, no data set";
}

TEST_F(ProjectTest, DrawingNamesMustBePlainFileNames) {
    Open();
    CAccessProject_FloorTable floors;
    // Refused are empty names, the two dot names, and names with a slash, a backslash or a drive
    // colon. Joined to a folder, such names could lead out of it or to no file at all.
    for (const wchar_t* bad : {L"", L".", L"..", L"..\\F1.dwg", L"sub/F1.dwg", L"C:F1.dwg",
                               L"\\\\server\\share\\F1.dwg"}) {
        EXPECT_EQ(floors.SetFloor(1, L"首层", bad, 0), 0) << CString(bad).ToUtf8();
    }
    // Quotes, semicolons, spaces and leading dots are fine as long as the name stays a single path
    // component. The last one stays stored for floor 1, so the UPDATE below has a row to change.
    for (const wchar_t* good : {L"F1.dwg", L"首层 (1).DWG", L"a'b;c.dxf", L"..F1.dwg"}) {
        EXPECT_EQ(floors.SetFloor(1, L"首层", good, 0), 1) << CString(good).ToUtf8();
        CString name;
        EXPECT_EQ(floors.GetFloorDwgName(1, name), 1);
        EXPECT_EQ(name, good);
    }
    // A name changed behind the library's back is not handed out as a path either.
    VqProject::CStatement edit(*CConnectManager::Instance()->Database(),
                               "UPDATE floor SET dwg_name = ? WHERE floor_id = 1");
    // The statement goes around the check in SetFloor, so the refusal below has to come from
    // GetFloorDwgName, which checks the name again when reading and leaves the caller's text
    // alone.
    ASSERT_TRUE(edit.Bind(CString(L"../../F1.dwg")).Run());
    CString name = L"kept";
    EXPECT_EQ(floors.GetFloorDwgName(1, name), 0);
    EXPECT_EQ(name, L"kept");
}

}  // namespace
