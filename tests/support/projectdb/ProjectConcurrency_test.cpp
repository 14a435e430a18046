#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "ProjectFixture.h"
#include "support/dataset/NDataModelDataSet.h"
#include "support/projectdb/AccessProject_FloorTable.h"
#include "support/projectdb/ConnectManager.h"

namespace {

using vqtest::ProjectTest;

constexpr int kWritesEach = 1000;

// Writes kWritesEach floors with ids from `firstId` into the project, each in a transaction
// of its own; the exit code is the number of writes that failed (at most 255).
[[noreturn]] void WriteFloors(const CString& folder, int firstId) {
    CString error;
    if (!CConnectManager::Instance()->OpenProject(folder, error)) ::_exit(255);
    int failed = 0;
    CAccessProject_FloorTable floors;
    for (int id = firstId; id < firstId + kWritesEach; ++id) {
        CString name;
        name.Format(L"F%d.dwg", id);
        if (floors.SetFloor(id, name, name, id) != 1) ++failed;
    }
    CConnectManager::Instance()->CloseProject();
    ::_exit(failed > 254 ? 254 : failed);
}

// Two processes writing one project at once wait for each other: every write arrives.
TEST_F(ProjectTest, TwoProcessesWritingOneProjectBothSucceed) {
    Open();
    CConnectManager::Instance()->CloseProject();
    pid_t writers[2];
    for (int k = 0; k < 2; ++k) {
        writers[k] = ::fork();
        ASSERT_GE(writers[k], 0);
        if (writers[k] == 0) WriteFloors(Folder(), 1 + k * kWritesEach);
    }
    for (pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "writes that failed in process " << writer;
    }
    Open();
    const std::unique_ptr<NDataModelDataSet> floors(CAccessProject_FloorTable().GetSortDataSet());
    ASSERT_NE(floors, nullptr);
    EXPECT_EQ(floors->GetRowCount(), 2 * kWritesEach);
}

}  // namespace
