// Reading and saving 10^5 entities of a drawing that another program wrote, in DXF and in
// the native format, in memory: only lines, only entities of a kind that no class reads
// (kept as proxies, with as many groups as a line), and a mix of lines, texts, block
// references and proxies. Proxies must not make reading slower than 1.5 times the same
// count of lines. Argument: the drawing (0 lines, 1 proxies, 2 mixed).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/native/NativeDrawingFile.h"

namespace {

// Sets both the loop that writes the entities and the item count the benchmarks report, so the
// rates stay right if it changes.
constexpr int kEntities = 100000;

// The values double as the benchmark argument: Drawings passes them and each benchmark casts
// state.range(0) back, so their order fixes what 0, 1 and 2 mean on the command line.
enum Drawing { kLines, kProxies, kMixed };

// std::to_string writes six decimals, so 1000.25 becomes 1000.250000.
std::string Number(double value) { return std::to_string(value); }

// A DXF group is two lines, the code and then the value; everything in the drawing text is written
// through here, which keeps the pairs in step.
void Group(std::string& text, int code, const std::string& value) {
    text += std::to_string(code);
    text += '\n';
    text += value;
    text += '\n';
}

// Writes the groups every entity starts with. Group 0 must come first, because it ends the entity
// before; the handle is written in hexadecimal, as DXF expects.
void Head(std::string& text, const char* kind, int handle, const char* subclass) {
    Group(text, 0, kind);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", handle);
    Group(text, 5, hex);
    Group(text, 100, "AcDbEntity");
    Group(text, 8, "WALLS");
    Group(text, 100, subclass);
}

// The y and z codes follow from the x code: 10 gives 10, 20, 30 and 11 gives 11, 21, 31.
void Point(std::string& text, int code, double x, double y) {
    Group(text, code, Number(x));
    Group(text, code + 10, Number(y));
    Group(text, code + 20, "0");
}

// Lays the entities out in rows of 1000, with a handle of its own for each index. Index 2345 gets
// handle A29, x = 1000.25 * 345 = 345086.25 and y = 250.125 * 2 = 500.25.
void Entity(std::string& text, const char* kind, int index) {
    const int handle = 0x100 + index;
    const double x = 1000.25 * (index % 1000);
    const double y = 250.125 * (index / 1000);
    const std::string what = kind;
    if (what == "LINE") {
        Head(text, "LINE", handle, "AcDbLine");
        Point(text, 10, x, y);
        Point(text, 11, x + 600, y + 300);
    } else if (what == "VQ_MARK") {
        Head(text, "VQ_MARK", handle, "VqMark");
        // The same points as a line, so that the two drawings differ in the kind of entity and not
        // in the amount of data.
        Point(text, 10, x, y);
        Point(text, 11, x + 600, y + 300);
    } else if (what == "TEXT") {
        Head(text, "TEXT", handle, "AcDbText");
        Point(text, 10, x, y);
        Group(text, 40, "250");
        Group(text, 1, "KL-" + std::to_string(index));
        // A DXF text carries its subclass marker twice, the second time after the text data.
        Group(text, 100, "AcDbText");
    } else {
        // Reached by any kind not named above. The block name in group 2 must match the block that
        // DrawingText defines.
        Head(text, "INSERT", handle, "AcDbBlockReference");
        Group(text, 2, "COLUMN");
        Point(text, 10, x, y);
        Group(text, 50, "90");
    }
}

std::string DrawingText(Drawing drawing) {
    static const char* const kMix[] = {"LINE", "TEXT", "INSERT", "VQ_MARK"};
    std::string text;
    Group(text, 0, "SECTION");
    Group(text, 2, "HEADER");
    Group(text, 9, "$ACADVER");
    Group(text, 1, "AC1015");
    Group(text, 0, "ENDSEC");
    Group(text, 0, "SECTION");
    Group(text, 2, "BLOCKS");
    // The block comes before the entities that refer to it and is left empty, so an INSERT costs
    // only the reference itself.
    Group(text, 0, "BLOCK");
    Group(text, 2, "COLUMN");
    Point(text, 10, 0, 0);
    Group(text, 0, "ENDBLK");
    Group(text, 0, "ENDSEC");
    Group(text, 0, "SECTION");
    Group(text, 2, "ENTITIES");
    for (int i = 0; i < kEntities; ++i) {
        // The mix takes the kinds in turn, 25000 of each; entity 5, for one, is a TEXT.
        Entity(text, drawing == kLines ? "LINE" : drawing == kProxies ? "VQ_MARK" : kMix[i % 4], i);
    }
    Group(text, 0, "ENDSEC");
    Group(text, 0, "EOF");
    return text;
}

// A failed read marks the benchmark as skipped but returns normally. When that happens during
// set-up, the timed loop that follows runs no passes.
void Read(AcDbDatabase& db, const std::string& text, benchmark::State& state) {
    vqdb::DxfReadReport report;
    CString message;
    if (vqdb::ReadDxfDrawing(db, text, report, message) != Acad::eOk)
        state.SkipWithError("read failed");
}

// Reading only: the drawings read are freed outside the timing.
void BM_ReadDxf(benchmark::State& state) {
    const std::string text = DrawingText(static_cast<Drawing>(state.range(0)));
    for (auto _ : state) {
        // Held by pointer so that it can be destroyed during the pause below; a local object would
        // be freed at the end of the pass, with the clock running.
        auto db = std::make_unique<AcDbDatabase>(false, true);
        Read(*db, text, state);
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}

void BM_SaveDxf(benchmark::State& state) {
    AcDbDatabase db(false, true);
    // The drawing to save is itself read from DXF, which is how the proxies come to be in it; this
    // happens before the timing.
    Read(db, DrawingText(static_cast<Drawing>(state.range(0))), state);
    std::string text;
    CString message;
    for (auto _ : state) {
        if (vqdb::WriteDxfDrawing(db, text, message) != Acad::eOk)
            state.SkipWithError("save failed");
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}

void BM_ReadNative(benchmark::State& state) {
    AcDbDatabase drawing(false, true);
    Read(drawing, DrawingText(static_cast<Drawing>(state.range(0))), state);
    std::vector<std::uint8_t> bytes;
    CString message;
    vqdb::WriteNativeDrawing(drawing, bytes, message);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::uint8_t> file = bytes;  // the reader takes the bytes of a file read
        // Created during the pause, so unlike in BM_ReadDxf the construction of the database is
        // not part of the time.
        auto db = std::make_unique<AcDbDatabase>(false, true);
        state.ResumeTiming();
        if (vqdb::ReadNativeDrawing(*db, std::move(file), message) != Acad::eOk)
            state.SkipWithError("read failed");
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}

void BM_SaveNative(benchmark::State& state) {
    AcDbDatabase db(false, true);
    Read(db, DrawingText(static_cast<Drawing>(state.range(0))), state);
    std::vector<std::uint8_t> bytes;
    CString message;
    for (auto _ : state) {
        bytes.clear();
        if (vqdb::WriteNativeDrawing(db, bytes, message) != Acad::eOk)
            state.SkipWithError("save failed");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}

void Drawings(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("drawing")->Arg(kLines)->Arg(kProxies)->Arg(kMixed);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReadDxf)->Apply(Drawings);
BENCHMARK(BM_SaveDxf)->Apply(Drawings);
BENCHMARK(BM_ReadNative)->Apply(Drawings);
BENCHMARK(BM_SaveNative)->Apply(Drawings);

}  // namespace
