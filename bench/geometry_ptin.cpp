// Cost of one CVQGeoOpr::IsPtIn query on closed polylines of 10^3 to 10^6 vertices: the
// extents, the check against the outline and the ray test each walk the polyline once.
//
// Ring: about a circle of radius 10^6 (edges of 6 units and more), every second edge an arc;
// the query from the centre crosses one edge. Comb: a base strip with teeth as tall as the
// ray needs to cross every one of them, so the crossings grow with the vertex count.

#include <benchmark/benchmark.h>

#include "bench/RingPolyline.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"

namespace {

void FillRing(AcDbPolyline& ring, int vertices) { vqbench::FillRing(ring, vertices, 1e6, 0.05); }

// Teeth 10 wide standing on the base strip from y = -100 to 0, run from right to left.
void FillComb(AcDbPolyline& comb, int vertices) {
    const int teeth = (vertices - 3) / 2;
    // The ray from the query point rises 7 for every 3 it runs.
    const double height = 10.0 * teeth * 7.0 / 3.0 + 1000.0;
    unsigned int at = 0;
    comb.addVertexAt(at++, AcGePoint2d(0, -100));
    comb.addVertexAt(at++, AcGePoint2d(10.0 * teeth, -100));
    for (int i = teeth - 1; i >= 0; --i) {
        comb.addVertexAt(at++, AcGePoint2d(10.0 * (i + 1), 0));
        comb.addVertexAt(at++, AcGePoint2d(10.0 * i + 5, height));
    }
    comb.addVertexAt(at++, AcGePoint2d(0, 0));
    comb.setClosed(true);
}

template <void (*Fill)(AcDbPolyline&, int)>
void BM_IsPtIn(benchmark::State& state, const AcGePoint3d& query) {
    const int vertices = static_cast<int>(state.range(0));
    AcDbPolyline polyline;
    Fill(polyline, vertices);
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    if (geo->IsPtIn(query, &polyline) != 1) {
        state.SkipWithError("the query point should lie inside");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(geo->IsPtIn(query, &polyline));
    state.SetComplexityN(vertices);
}

void BM_IsPtIn_Ring(benchmark::State& state) { BM_IsPtIn<FillRing>(state, AcGePoint3d(0, 0, 0)); }
void BM_IsPtIn_Comb(benchmark::State& state) {
    BM_IsPtIn<FillComb>(state, AcGePoint3d(1, -50, 0));
}

BENCHMARK(BM_IsPtIn_Ring)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_IsPtIn_Comb)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
