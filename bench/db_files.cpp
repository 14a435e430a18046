// Saving and reading drawings in the native format and in DXF, in memory (no disk): many
// polylines of 10 vertices (10^3 to 10^5 of them) and one polyline of 10^6 vertices.
// Arguments: number of polylines, vertices per polyline.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/native/NativeDrawingFile.h"

namespace {

// Builds the drawing that the four benchmarks save or read back, all of its polylines in model
// space. The caller owns the database, and the polylines go with it. Model space stays open for
// write through the whole loop, so it must be closed before the drawing is handed on.
std::unique_ptr<AcDbDatabase> MakeDrawing(long polylines, long vertices) {
    auto db = std::make_unique<AcDbDatabase>();
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
    for (long p = 0; p < polylines; ++p) {
        auto* polyline = new AcDbPolyline;
        // Polyline p starts at x = 1000.25 p and steps 3.5 per vertex, while y cycles through
        // seven heights. With p = 2 and v = 8 the vertex is (2028.5, 250.125) with bulge 0, as 8 %
        // 5 is 3; vertices 0, 5, 10 and so on start arcs.
        for (long v = 0; v < vertices; ++v) {
            // Millimetre coordinates of a building, with an arc edge now and then.
            polyline->addVertexAt(static_cast<unsigned>(v),
                                  AcGePoint2d(1000.25 * static_cast<double>(p) + 3.5 * static_cast<double>(v),
                                              250.125 * static_cast<double>(v % 7)),
                                  v % 5 == 0 ? 0.25 : 0.0);
        }
        polyline->setClosed(true);
        space->appendAcDbEntity(polyline);
        // The append leaves the polyline open and hands it to the database, so it is closed here
        // and not deleted.
        polyline->close();
    }
    space->close();
    return db;
}

void BM_SaveNative(benchmark::State& state) {
    const std::unique_ptr<AcDbDatabase> db = MakeDrawing(state.range(0), state.range(1));
    std::vector<std::uint8_t> bytes;
    CString message;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so later passes can write into memory that the
        // first one allocated.
        bytes.clear();
        if (vqdb::WriteNativeDrawing(*db, bytes, message) != Acad::eOk) state.SkipWithError("save failed");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_ReadNative(benchmark::State& state) {
    std::vector<std::uint8_t> bytes;
    CString message;
    // The temporary drawing is destroyed at the end of this statement, so only its bytes are left
    // when the timing starts.
    vqdb::WriteNativeDrawing(*MakeDrawing(state.range(0), state.range(1)), bytes, message);
    for (auto _ : state) {
        state.PauseTiming();
        // The reader is given the vector by move, so each pass needs its own copy; `bytes` stays
        // whole for the next pass and for the byte count at the end. The pause keeps the copying
        // out of the time.
        std::vector<std::uint8_t> file = bytes;  // the reader takes the bytes of a file read
        state.ResumeTiming();
        // Constructed and destroyed inside the timed part, so the time covers freeing the drawing
        // as well as reading it.
        AcDbDatabase db(false, true);
        if (vqdb::ReadNativeDrawing(db, std::move(file), message) != Acad::eOk)
            state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_SaveDxf(benchmark::State& state) {
    const std::unique_ptr<AcDbDatabase> db = MakeDrawing(state.range(0), state.range(1));
    std::string text;
    CString message;
    for (auto _ : state) {
        if (vqdb::WriteDxfDrawing(*db, text, message) != Acad::eOk) state.SkipWithError("save failed");
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_ReadDxf(benchmark::State& state) {
    std::string text;
    CString message;
    vqdb::WriteDxfDrawing(*MakeDrawing(state.range(0), state.range(1)), text, message);
    for (auto _ : state) {
        // No copy or pause is needed here, since the text is not moved from and serves every pass.
        AcDbDatabase db(false, true);
        vqdb::DxfReadReport report;
        if (vqdb::ReadDxfDrawing(db, text, report, message) != Acad::eOk) state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    // The last two sizes both come to 10^6 vertices, once in 100000 polylines and once in a single
    // one, so comparing them separates the cost of an entity from that of a vertex.
    benchmark->Args({1000, 10})->Args({10000, 10})->Args({100000, 10})->Args({1, 1000000});
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SaveNative)->Apply(Sizes);
BENCHMARK(BM_ReadNative)->Apply(Sizes);
BENCHMARK(BM_SaveDxf)->Apply(Sizes);
BENCHMARK(BM_ReadDxf)->Apply(Sizes);

}  // namespace
