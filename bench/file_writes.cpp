// The cost of writing users' files safely: the whole-file write (temporary file, sync,
// rename, sync of the folder) against a plain overwrite of the same bytes, for files of
// 10^3 to 10^7 bytes; and one project database write (a transaction of its own in WAL mode).
// Files go to the system's temporary folder. Argument: bytes per file.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/db/files/SafeFileWrite.h"
#include "support/projectdb/AccessProject_FloorTable.h"
#include "support/projectdb/ConnectManager.h"

namespace {

std::string TemporaryFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "vq-bench-XXXXXX").string();
    return ::mkdtemp(folder.data()) ? folder : std::string();
}

void BM_WriteFileSafely(benchmark::State& state) {
    const std::string folder = TemporaryFolder();
    const std::string bytes(static_cast<std::size_t>(state.range(0)), 'x');
    CString message;
    for (auto _ : state) {
        if (vqdb::WriteFileSafely(folder + "/plan.dwg", bytes, false, message) != Acad::eOk)
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(folder);
}

// What the jobs did before: the old file truncated and written over, not synced.
void BM_PlainOverwrite(benchmark::State& state) {
    const std::string folder = TemporaryFolder();
    const std::string bytes(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        std::ofstream out(folder + "/plan.dwg", std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(folder);
}

void BM_ProjectWrite(benchmark::State& state) {
    const std::string folder = TemporaryFolder();
    CString error;
    if (!CConnectManager::Instance()->OpenProject(CString::FromUtf8(folder), error)) {
        state.SkipWithError("no project");
        return;
    }
    CAccessProject_FloorTable floors;
    int id = 0;
    for (auto _ : state) {
        if (floors.SetFloor(++id, L"F", L"F.dwg", id) != 1) state.SkipWithError("write failed");
    }
    CConnectManager::Instance()->CloseProject();
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_WriteFileSafely)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainOverwrite)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
