/*
 * Checks the sample project from three sides: that it is complete, that it is not written over an
 * existing project, and that a failed attempt cleans up after itself. CreateSampleProject leaves
 * the new project open on success and none open on failure, and the tests then read it through the
 * usual table classes. For completeness, KindsUsed walks from each component to its drawing
 * entries and their edges and collects the class names it meets. The last test mounts small memory
 * disks to make the writing run out of space.
 */
#include "support/projectdb/SampleProject.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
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

// The runtime class is that of the actual object, so an entry reached through a base pointer still
// gives its own class name.
std::string KindOf(const CObject* object) { return object->GetRuntimeClass()->m_lpszClassName; }

// The kinds of every entry and edge of every component.
std::set<std::string> KindsUsed(const NDataModelDataSet& components) {
    std::set<std::string> kinds;
    for (int row = 1; row <= components.GetRowCount(); ++row) {
        const int comId = components.GetAsInteger(CProject_ComponentsTable::CFieldInfo::comid, row);
        const CVQVectorEntityInfo* info =
            CSLComponentManager::Instance()->GetVectorEntityInfo(comId);
        EXPECT_NE(info, nullptr) << "component " << comId;
        // A component that could not be loaded has already failed the check above; skipping it
        // keeps the loop from dereferencing null and lets the others be reported.
        if (!info || !info->GetVectorDrawInfo()) continue;
        for (const CVQVectorEntityInfo_SimEnt* entry : *info->GetVectorDrawInfo()) {
            kinds.insert(KindOf(entry));
            // Stays null for an entry of neither family, which then adds only its own kind.
            const CVQBianArray* edges = nullptr;
            // The static_cast is valid only after this check, since the array holds pointers to
            // the common base.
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
    // Read back after a reopening, so the checks below see what reached the file.
    Reopen();

    const DataSetPtr floors(CAccessProject_FloorTable().GetSortDataSet());
    ASSERT_NE(floors, nullptr);
    EXPECT_EQ(floors->GetRowCount(), 4);
    for (int row = 1; row <= floors->GetRowCount(); ++row) {
        CString name;
        // Asked one by one because GetFloorDwgName refuses names that are not plain file names; a
        // sample floor with such a name would fail here.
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
    // The sets must be equal, so a kind that is missing fails the test and so does a new one.
    // Whoever adds a kind to the sample has to add its class name above, spelled as the class
    // spells it.
    EXPECT_EQ(KindsUsed(*components), expected);

    for (int row = 1; row <= components->GetRowCount(); ++row) {
        NDataModelDataSet* parms = nullptr;
        const int comId =
            components->GetAsInteger(CProject_ComponentsTable::CFieldInfo::comid, row);
        EXPECT_EQ(CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, parms), 1);
        // Takes over the data set before the next check, so each turn of the loop frees its own.
        const DataSetPtr owned(parms);
        EXPECT_GT(parms->GetRowCount(), 0) << "component " << comId;
    }
    // The default would also be the answer if the sample had stored no color, so the sample has to
    // use a different one.
    EXPECT_NE(CProjectVar::Instance()->GetSteelRelativeGjColor(), CProjectVar::kDefaultSteelColor);
}

TEST_F(ProjectTest, TheSampleIsNotWrittenOverAProject) {
    Open();
    ASSERT_EQ(CAccessProject_FloorTable().SetFloor(9, L"mine", L"mine.dwg", 0), 1);
    // Closed first, so the refusal must come from the project in the folder and not from an open
    // connection.
    CConnectManager::Instance()->CloseProject();

    CString error;
    // The trailing backslash must not hide that this is the folder that already holds the project.
    EXPECT_FALSE(VqProject::CreateSampleProject(Folder() + L"\\", error));
    EXPECT_NE(error.ToUtf8().find("already holds a project"), std::string::npos) << error.ToUtf8();
    EXPECT_FALSE(CConnectManager::Instance()->IsProjectOpen());
    Open();
    const DataSetPtr floors(CAccessProject_FloorTable().GetSortDataSet());
    ASSERT_NE(floors, nullptr);
    // Only floor 9 is there; the four floors of the sample were not added.
    EXPECT_EQ(floors->GetRowCount(), 1);
}

// On disks too small for it, the sample fails with a reason and removes the files it made,
// and only those; on larger ones it is made whole.
TEST_F(ProjectTest, AFailedSampleSaysWhyAndRemovesOnlyWhatItMade) {
    const std::filesystem::path disk = FolderPath() / "disk";
    std::filesystem::create_directory(disk);
    int failed = 0;
    // The sizes grow from far too small to ample. Which of the middle ones suffice is left open;
    // the counts at the end ask only for at least one failure and one success.
    for (const char* size : {"size=8k", "size=24k", "size=48k", "size=96k", "size=4m"}) {
        SCOPED_TRACE(size);
        // Each round mounts a new, empty disk on the same folder, so nothing is left over from the
        // round before. Without the right to mount, the test is skipped, not failed.
        if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, size) != 0) {
            GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
        }
        // Stands for a file of the user's that was in the folder before the sample and must
        // survive a failure.
        std::ofstream(disk / "notes.txt") << "my notes";
        CString error;
        if (VqProject::CreateSampleProject(CString::FromUtf8(disk.string()), error)) {
            const DataSetPtr floors(CAccessProject_FloorTable().GetSortDataSet());
            EXPECT_NE(floors, nullptr);
            // A disk with open files cannot be unmounted, so the project has to be closed before
            // the end of the round.
            CConnectManager::Instance()->CloseProject();
        } else {
            ++failed;
            const std::string reason = error.ToUtf8();
            // Depending on which write runs out of space, SQLite reports a full disk or an I/O
            // error; both are accepted as a reason.
            EXPECT_TRUE(reason.find("full") != std::string::npos ||
                        reason.find("I/O error") != std::string::npos)
                << reason;
            for (const char* wrong : {"not an error", "no such savepoint"}) {
                EXPECT_EQ(reason.find(wrong), std::string::npos) << reason;
            }
            EXPECT_FALSE(CConnectManager::Instance()->IsProjectOpen());
            // Besides the database itself, SQLite's write-ahead log and its shared-memory file
            // must be gone.
            for (const char* made : {"project.db", "project.db-wal", "project.db-shm"}) {
                EXPECT_FALSE(std::filesystem::exists(disk / made)) << made;
            }
        }
        {
            // The block closes the stream before the unmount below, which would fail with the file
            // still open.
            std::ifstream notes(disk / "notes.txt");
            EXPECT_EQ(std::string((std::istreambuf_iterator<char>(notes)), {}), "my notes");
        }
        // Stops the test on failure, since the next round would otherwise mount its disk on top of
        // this one.
        ASSERT_EQ(::umount(disk.c_str()), 0);
    }
    EXPECT_GT(failed, 0) << "no disk was small enough";
    EXPECT_LT(failed, 5) << "not even the largest disk held the sample";
}

}  // namespace
