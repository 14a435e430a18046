// The drawing database at scale: appending lines to model space, opening each by id, and
// the heap bytes an entity costs (ids, handles and model-space list included).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"

namespace {

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Appends `count` lines to model space, each opened for write by the append and closed.
std::vector<AcDbObjectId> AppendLines(AcDbDatabase& db, long count) {
    std::vector<AcDbObjectId> ids;
    ids.reserve(static_cast<std::size_t>(count));
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return ids;
    for (long i = 0; i < count; ++i) {
        const double x = static_cast<double>(i);
        auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1000, 0));
        AcDbObjectId id;
        if (space->appendAcDbEntity(id, line) != Acad::eOk) {
            delete line;
            break;
        }
        line->close();
        ids.push_back(id);
    }
    space->close();
    return ids;
}

void BM_AppendLines(benchmark::State& state) {
    const long count = state.range(0);
    double bytesPerLine = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<AcDbDatabase>();
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        const std::vector<AcDbObjectId> ids = AppendLines(*db, count);
        state.PauseTiming();
        // The id list of the benchmark itself is not the database's.
        bytesPerLine = (static_cast<double>(HeapInUse() - before) -
                        static_cast<double>(ids.capacity() * sizeof(AcDbObjectId))) /
                       static_cast<double>(count);
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["bytes_per_line"] = bytesPerLine;
}
BENCHMARK(BM_AppendLines)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

void BM_OpenEachLineById(benchmark::State& state) {
    const long count = state.range(0);
    AcDbDatabase db;
    const std::vector<AcDbObjectId> ids = AppendLines(db, count);
    double length = 0.0;
    for (auto _ : state) {
        for (const AcDbObjectId& id : ids) {
            AcDbLine* line = nullptr;
            if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) continue;
            length += line->endPoint().y - line->startPoint().y;
            line->close();
        }
    }
    benchmark::DoNotOptimize(length);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OpenEachLineById)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);

// Handle to id, as a drawing reader or a handle text resolves it.
void BM_HandleLookUp(benchmark::State& state) {
    const long count = state.range(0);
    AcDbDatabase db;
    const std::vector<AcDbObjectId> ids = AppendLines(db, count);
    std::size_t found = 0;
    for (auto _ : state) {
        for (const AcDbObjectId& id : ids) {
            AcDbObjectId back;
            found += db.getAcDbObjectId(back, false, id.handle()) == Acad::eOk ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_HandleLookUp)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);

// The bytes a polyline vertex costs, for polylines of the given vertex count.
void BM_PolylineVertices(benchmark::State& state) {
    const auto count = static_cast<unsigned int>(state.range(0));
    double bytesPerVertex = 0.0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        auto* polyline = new AcDbPolyline;
        for (unsigned int i = 0; i < count; ++i)
            polyline->addVertexAt(i, AcGePoint2d(i, (i % 2) * 10.0), i % 3 == 0 ? 0.5 : 0.0);
        state.PauseTiming();
        bytesPerVertex = static_cast<double>(HeapInUse() - before) / count;
        state.ResumeTiming();
        delete polyline;
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["bytes_per_vertex"] = bytesPerVertex;
}
BENCHMARK(BM_PolylineVertices)->RangeMultiplier(10)->Range(1000, 1000000);

}  // namespace
