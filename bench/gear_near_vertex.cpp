// The gears (bench/Gear.h) approximated by points, every arc by 10 sample points:
// CVQGeoOpr::GetNearVertex, with its cost per point produced. Arguments: vertex count, then 1
// for the gear with arcs.

#include <benchmark/benchmark.h>

#include "bench/Gear.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"

namespace {

constexpr int kSamplesPerArc = 10;

void BM_GetNearVertex(benchmark::State& state) {
    AcDbPolyline gear;
    vqbench::FillGear(gear, static_cast<int>(state.range(0)), state.range(1) != 0);
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    int64_t produced = 0;
    for (auto _ : state) {
        AcGePoint2dArray points;
        geo->GetNearVertex(gear, points, kSamplesPerArc);
        produced += points.length();
    }
    state.counters["ns_per_point"] = benchmark::Counter(
        static_cast<double>(produced), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GetNearVertex)
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
