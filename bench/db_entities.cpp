// Memory and time of the entity classes over sizes 10^3 to 10^6: heap bytes per polyline
// vertex (grown one vertex at a time, and reserved first), bytes per line entity, and the
// polyline queries that walk every segment (intersection with a ray's xline, parameter at
// a point near the end).
//
// Heap bytes are counted by this program's own operator new and delete, with the usable
// size the allocator reports for each block, so growth slack of the vertex storage counts.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbXline.h"

namespace {

std::size_t g_heapBytes = 0;

void* allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    g_heapBytes += malloc_usable_size(p);
    return p;
}

void release(void* p) {
    if (p == nullptr) return;
    g_heapBytes -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

// A zigzag along x: vertex i at (i, 0) or (i, 1), every third segment an arc.
void buildZigzag(AcDbPolyline& pl, unsigned n) {
    for (unsigned i = 0; i < n; ++i)
        pl.addVertexAt(i, AcGePoint2d(i, i % 2), i % 3 == 0 ? 0.25 : 0.0);
}

void PolylineBytesPerVertex(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    double perVertex = 0;
    for (auto _ : state) {
        const std::size_t before = g_heapBytes;
        auto pl = std::make_unique<AcDbPolyline>();
        buildZigzag(*pl, n);
        perVertex = static_cast<double>(g_heapBytes - before) / n;
        benchmark::DoNotOptimize(pl.get());
    }
    state.counters["bytes_per_vertex"] = perVertex;
}
BENCHMARK(PolylineBytesPerVertex)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);

void PolylineBytesPerVertexReserved(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    double perVertex = 0;
    for (auto _ : state) {
        const std::size_t before = g_heapBytes;
        auto pl = std::make_unique<AcDbPolyline>(n);
        buildZigzag(*pl, n);
        perVertex = static_cast<double>(g_heapBytes - before) / n;
        benchmark::DoNotOptimize(pl.get());
    }
    state.counters["bytes_per_vertex"] = perVertex;
}
BENCHMARK(PolylineBytesPerVertexReserved)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);

void LineBytes(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    double perLine = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<AcDbLine>> lines;
        lines.reserve(n);
        const std::size_t before = g_heapBytes;
        for (std::size_t i = 0; i < n; ++i)
            lines.push_back(std::make_unique<AcDbLine>(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0)));
        perLine = static_cast<double>(g_heapBytes - before) / n;
    }
    state.counters["bytes_per_line"] = perLine;
}
BENCHMARK(LineBytes)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

void PolylineIntersectXline(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    AcDbPolyline pl(n);
    buildZigzag(pl, n);
    AcDbXline across;
    across.setBasePoint(AcGePoint3d(0, 0.5, 0));
    across.setUnitDir(AcGeVector3d(1, 0, 0));
    for (auto _ : state) {
        AcGePoint3dArray points;
        pl.intersectWith(&across, AcDb::kOnBothOperands, points);
        benchmark::DoNotOptimize(points.length());
    }
    state.SetComplexityN(n);
}
BENCHMARK(PolylineIntersectXline)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void PolylineParamAtPoint(benchmark::State& state) {
    const auto n = static_cast<unsigned>(state.range(0));
    AcDbPolyline pl(n);
    buildZigzag(pl, n);
    AcGePoint3d nearEnd;
    pl.getPointAtParam(n - 1.5, nearEnd);
    for (auto _ : state) {
        double param = 0;
        pl.getParamAtPoint(nearEnd, param);
        benchmark::DoNotOptimize(param);
    }
    state.SetComplexityN(n);
}
BENCHMARK(PolylineParamAtPoint)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
