// Cost of approximating a polyline by points (CVQGeoOpr::GetNearVertex) over outlines of
// 10^3 to 10^6 vertices: a closed ring about a circle of radius 10^5 whose every second
// edge is an arc, each arc sampled at 10 points as the entity utilities ask.

#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/CVQGeoOpr.h"
#include "host/db/AcDbPolyline.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadius = 1e5;
constexpr int kSamples = 10;

void FillRing(AcDbPolyline& ring, int vertices) {
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2 * kPi * i / vertices;
        const double bulge = i % 2 == 1 ? 0.2 : 0.0;
        ring.addVertexAt(i, AcGePoint2d(kRadius * std::cos(angle), kRadius * std::sin(angle)),
                         bulge);
    }
    ring.setClosed(true);
}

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
