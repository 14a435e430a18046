// Cost of CMovePoly's closed offset of a polyline of 10^3 to 10^5 edges: corners, re-bounded
// edges, connectors and the legality test of the result region.
//
// Ring: about a circle of radius 10^6, every second edge an arc, moved outward by 50.

#include <benchmark/benchmark.h>

#include "bench/RingPolyline.h"
#include "geometry/MovePoly.h"
#include "host/db/entities/AcDbPolyline.h"

namespace {

void FillRing(AcDbPolyline& ring, int vertices) { vqbench::FillRing(ring, vertices, 1e6, 0.05); }

void BM_MovePolyClosed_Ring(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    AcDbPolyline ring;
    FillRing(ring, vertices);
    CMovePoly engine;
    for (auto _ : state) {
        AcDbPolyline out;
        if (engine.MovePolyClosed(ring, 50.0, out, 0, 0.087, 1.0) != 1) {
            state.SkipWithError("the offset failed");
            return;
        }
        benchmark::DoNotOptimize(out.numVerts());
    }
    state.SetComplexityN(vertices);
}

BENCHMARK(BM_MovePolyClosed_Ring)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
