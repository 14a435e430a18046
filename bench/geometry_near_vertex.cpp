// Cost of approximating a polyline by points (CVQGeoOpr::GetNearVertex) over outlines of
// 10^3 to 10^6 vertices: a closed ring about a circle of radius 10^5 whose every second
// edge is an arc, each arc sampled at 10 points as the entity utilities ask.

#include <benchmark/benchmark.h>

#include "bench/RingPolyline.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"

namespace {

constexpr int kSamples = 10;

void FillRing(AcDbPolyline& ring, int vertices) { vqbench::FillRing(ring, vertices, 1e5, 0.2); }

void BM_GetNearVertex(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    AcDbPolyline ring;
    FillRing(ring, vertices);
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    for (auto _ : state) {
        AcGePoint2dArray points;
        geo->GetNearVertex(ring, points, kSamples);
        benchmark::DoNotOptimize(points.length());
    }
    state.SetItemsProcessed(state.iterations() * vertices);
    state.SetComplexityN(vertices);
}
BENCHMARK(BM_GetNearVertex)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
