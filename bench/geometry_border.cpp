// Cost of CMovePoly's closed offset of a polyline: corners, re-bounded edges, connectors, the
// self-crossing test and the legality test of the result region.
//
// Ring: about a circle of radius 10^6, every second edge an arc, moved outward by 50.
// Gear (bench/Gear.h): the 32-tooth gear of 10^3 to 10^6 vertices, straight or with arcs,
// moved outward by 5 mm with self-crossings cut; its edges stay a few millimetres long.

#include <benchmark/benchmark.h>

#include "bench/Gear.h"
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

// Arguments: vertex count, then 1 for the gear with arcs.
void BM_MovePolyClosed_Gear(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    AcDbPolyline gear;
    vqbench::FillGear(gear, vertices, state.range(1) != 0);
    CMovePoly engine;
    for (auto _ : state) {
        AcDbPolyline out;
        if (engine.MovePolyClosed(gear, 5.0, out, 1, 0.087, 1.0) != 1) {
            state.SkipWithError("the offset failed");
            return;
        }
        benchmark::DoNotOptimize(out.numVerts());
    }
}

BENCHMARK(BM_MovePolyClosed_Gear)
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
