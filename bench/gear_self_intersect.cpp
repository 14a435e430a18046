// Whether the gear (bench/Gear.h) crosses itself: VqPoly::IsSelfIntersect beside the peers'
// validity checks. Arguments: vertex count, then 1 for the gear with arcs.

#include <benchmark/benchmark.h>

#include "bench/Gear.h"
#include "bench/GearPeers.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/VqPoly.h"

namespace {

// Each check runs over an unchanged gear built before the loop, and its answers are summed so that
// the calls cannot be optimised away. The answers have opposite senses: IsSelfIntersect gives 0
// for a gear without crossings, the peers give 1 for a valid one.
void GearArgs(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1000, 10000, 100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond);
}

void BM_IsSelfIntersect(benchmark::State& state) {
    AcDbPolyline gear;
    vqbench::FillGear(gear, static_cast<int>(state.range(0)), state.range(1) != 0);
    int crossed = 0;
    for (auto _ : state) crossed += VqPoly::IsSelfIntersect(gear);
    // Tested once after the loop, so the check adds nothing to the timed passes. A gear without
    // crossings matters to the timing too, since a crossing could end a search early.
    if (crossed != 0) state.SkipWithError("the gear should not cross itself");
}
BENCHMARK(BM_IsSelfIntersect)->Apply(GearArgs);

#ifdef VQ_BENCH_GEOS
void BM_Geos_IsValid(benchmark::State& state) {
    GEOSContextHandle_t context = vqbench::GeosContext();
    GEOSGeometry* gear = vqbench::GeosGear(static_cast<int>(state.range(0)), state.range(1) != 0);
    int valid = 0;
    for (auto _ : state) valid += GEOSisValid_r(context, gear);
    benchmark::DoNotOptimize(valid);
    GEOSGeom_destroy_r(context, gear);
}
BENCHMARK(BM_Geos_IsValid)->Apply(GearArgs);
#endif

#ifdef VQ_BENCH_BOOST_GEOMETRY
void BM_Boost_IsValid(benchmark::State& state) {
    const vqbench::BoostPolygon gear =
        vqbench::BoostGear(static_cast<int>(state.range(0)), state.range(1) != 0);
    int valid = 0;
    // Validity in Boost.Geometry also covers ring orientation and closure, so this call answers a
    // wider question than whether edges cross.
    for (auto _ : state) valid += boost::geometry::is_valid(gear) ? 1 : 0;
    benchmark::DoNotOptimize(valid);
}
BENCHMARK(BM_Boost_IsValid)->Apply(GearArgs);
#endif

}  // namespace
