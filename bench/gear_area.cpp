// The signed area of the straight gear (bench/Gear.h): CVQGeoOpr::AreaOfPolygon beside the
// peers' area functions.

#include <benchmark/benchmark.h>

#include "bench/Gear.h"
#include "bench/GearPeers.h"
#include "geometry/CVQGeoOpr.h"

namespace {

// Each benchmark builds the gear once, in the form its library takes, and times nothing but
// repeated area calls on it. SetPerVertex comes after the loop because it needs the finished
// iteration count. A peer is compiled in only when its macro is defined.
void GearArgs(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);
}

void SetPerVertex(benchmark::State& state) {
    // kIsRate divides the vertices handled by the elapsed seconds and kInvert turns that over into
    // seconds per vertex: 1000 passes over 1000 vertices in 1 ms give 1e-9.
    state.counters["ns_per_vertex"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AreaOfPolygon(benchmark::State& state) {
    AcGePoint2dArray points;
    for (const vqbench::GearPoint& p :
         vqbench::GearChordPoints(static_cast<int>(state.range(0)), false))
        points.append(AcGePoint2d(p.x, p.y));
    for (auto _ : state) benchmark::DoNotOptimize(CVQGeoOpr::AreaOfPolygon(points));
    SetPerVertex(state);
}
BENCHMARK(BM_AreaOfPolygon)->Apply(GearArgs);

#ifdef VQ_BENCH_CLIPPER
void BM_Clipper_Area(benchmark::State& state) {
    // Clipper's coordinates are scaled integers, so its area is in squared Clipper units; only the
    // times compare with the others.
    const ClipperLib::Path gear = vqbench::ClipperGear(static_cast<int>(state.range(0)), false);
    for (auto _ : state) benchmark::DoNotOptimize(ClipperLib::Area(gear));
    SetPerVertex(state);
}
BENCHMARK(BM_Clipper_Area)->Apply(GearArgs);
#endif

#ifdef VQ_BENCH_GEOS
void BM_Geos_Area(benchmark::State& state) {
    GEOSContextHandle_t context = vqbench::GeosContext();
    GEOSGeometry* gear = vqbench::GeosGear(static_cast<int>(state.range(0)), false);
    double area = 0.0;
    for (auto _ : state) {
        // The area comes back through the pointer and the return value is a status, so the
        // variable is what must be kept from being optimised away.
        GEOSArea_r(context, gear, &area);
        benchmark::DoNotOptimize(area);
    }
    // GEOS geometries are freed by hand, through a context handle, once the loop has ended.
    GEOSGeom_destroy_r(context, gear);
    SetPerVertex(state);
}
BENCHMARK(BM_Geos_Area)->Apply(GearArgs);
#endif

#ifdef VQ_BENCH_BOOST_GEOMETRY
void BM_Boost_Area(benchmark::State& state) {
    const vqbench::BoostPolygon gear = vqbench::BoostGear(static_cast<int>(state.range(0)), false);
    for (auto _ : state) benchmark::DoNotOptimize(boost::geometry::area(gear));
    SetPerVertex(state);
}
BENCHMARK(BM_Boost_Area)->Apply(GearArgs);
#endif

}  // namespace
