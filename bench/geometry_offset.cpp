// Cost of the joining offset (CVQGeoOpr::MovePoly) over outlines of 10^3 to 10^5 vertices:
// a closed ring about a circle of radius 10^5 whose every second edge is an arc, moved
// inwards by 1 (the arcs of the largest ring have radii of about 8), and an open zigzag of
// straight edges moved by alternating distances.

#include <benchmark/benchmark.h>

#include "bench/RingPolyline.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"

namespace {

void FillRing(AcDbPolyline& ring, int vertices) { vqbench::FillRing(ring, vertices, 1e5, 0.2); }

void FillZigzag(AcDbPolyline& zigzag, int vertices) {
    for (int i = 0; i < vertices; ++i) {
        zigzag.addVertexAt(i, AcGePoint2d(100.0 * i, i % 2 == 0 ? 0.0 : 300.0));
    }
}

void Run(benchmark::State& state, const AcDbPolyline& polyline, const AcGeDoubleArray& distances) {
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    int offset = 0;
    for (auto _ : state) {
        AcDbPolyline output;
        offset = geo->MovePoly(polyline, distances, output);
        benchmark::DoNotOptimize(output.numVerts());
    }
    // 1 when the outline was offset, so that the time is not that of a refusal.
    state.counters["offset"] = offset;
    const auto vertices = static_cast<int64_t>(polyline.numVerts());
    state.SetItemsProcessed(state.iterations() * vertices);
    state.SetComplexityN(vertices);
}

void BM_MovePolyRing(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    AcDbPolyline ring;
    FillRing(ring, vertices);
    AcGeDoubleArray distances;
    for (int i = 0; i < vertices; ++i) distances.append(1.0);
    Run(state, ring, distances);
}

void BM_MovePolyZigzag(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    AcDbPolyline zigzag;
    FillZigzag(zigzag, vertices);
    AcGeDoubleArray distances;
    for (int i = 0; i + 1 < vertices; ++i) distances.append(i % 2 == 0 ? 5.0 : 20.0);
    Run(state, zigzag, distances);
}

BENCHMARK(BM_MovePolyRing)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_MovePolyZigzag)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
