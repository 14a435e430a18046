// The gears (bench/Gear.h) offset outwards by 5 mm: the polyline offset CVQGeoOpr::MovePoly
// (arcs kept) and the outward engine MovePolyOut_Close (collapsed edges dropped), beside the
// peers' mitred offsets and buffers. Arguments: vertex count, then 1 for the gear with arcs.

#include <benchmark/benchmark.h>

#include "bench/Gear.h"
#include "bench/GearPeers.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"

namespace {

constexpr double kDistance = 5.0;
// The peers' mitre limit, in multiples of the distance.
constexpr double kMitreLimit = 5.0;

void GearArgs(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1000, 10000, 100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond);
}
// The peers' unions of mitred pieces grow far faster than linearly on the arcs' short
// chords (Clipper 1 takes 43 s at 10^5 vertices with arcs), so there they stop at 10^4;
// GEOS and Boost.Geometry stop at 10^5 on the straight gear too.
void PeerGearArgs(benchmark::internal::Benchmark* b, int64_t largestStraight) {
    for (int64_t n = 1000; n <= largestStraight; n *= 10) b->Args({n, 0});
    for (int64_t n = 1000; n <= 10000; n *= 10) b->Args({n, 1});
    b->Unit(benchmark::kMillisecond);
}
void ClipperGearArgs(benchmark::internal::Benchmark* b) { PeerGearArgs(b, 1000000); }
void SlowPeerGearArgs(benchmark::internal::Benchmark* b) { PeerGearArgs(b, 100000); }

AcGeDoubleArray Distances(int count, double distance) {
    AcGeDoubleArray distances;
    for (int i = 0; i < count; ++i) distances.append(distance);
    return distances;
}

void BM_MovePoly(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    AcDbPolyline gear;
    vqbench::FillGear(gear, vertices, state.range(1) != 0);
    // The gear runs counter-clockwise: a negative distance moves it outwards.
    const AcGeDoubleArray distances = Distances(vertices, -kDistance);
    int offset = 0;
    for (auto _ : state) {
        AcDbPolyline output;
        offset = CVQGeoOpr::Instance()->MovePoly(gear, distances, output);
        benchmark::DoNotOptimize(output.numVerts());
    }
    state.counters["offset"] = offset;
}
BENCHMARK(BM_MovePoly)->Apply(GearArgs);

void BM_MovePolyOut_Close(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    AcDbPolyline gear;
    vqbench::FillGear(gear, vertices, state.range(1) != 0);
    const AcGeDoubleArray distances = Distances(vertices, kDistance);
    int offset = 0;
    for (auto _ : state) {
        AcDbPolyline output;
        AcGeIntArray map;
        offset = CVQGeoOpr::Instance()->MovePolyOut_Close(gear, distances, output, map, 1);
        benchmark::DoNotOptimize(output.numVerts());
    }
    state.counters["offset"] = offset;
}
BENCHMARK(BM_MovePolyOut_Close)->Apply(GearArgs);

#ifdef VQ_BENCH_CLIPPER
void BM_Clipper_MitreOffset(benchmark::State& state) {
    const ClipperLib::Path gear =
        vqbench::ClipperGear(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        ClipperLib::ClipperOffset offset(kMitreLimit);
        offset.AddPath(gear, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        ClipperLib::Paths output;
        offset.Execute(output, kDistance * vqbench::kClipperUnitsPerMm);
        benchmark::DoNotOptimize(output.size());
    }
}
BENCHMARK(BM_Clipper_MitreOffset)->Apply(ClipperGearArgs);
#endif

#ifdef VQ_BENCH_GEOS
void BM_Geos_MitreBuffer(benchmark::State& state) {
    GEOSContextHandle_t context = vqbench::GeosContext();
    GEOSGeometry* gear = vqbench::GeosGear(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        GEOSGeometry* output = GEOSBufferWithStyle_r(context, gear, kDistance, 8, GEOSBUF_CAP_FLAT,
                                                     GEOSBUF_JOIN_MITRE, kMitreLimit);
        benchmark::DoNotOptimize(output);
        GEOSGeom_destroy_r(context, output);
    }
    GEOSGeom_destroy_r(context, gear);
}
BENCHMARK(BM_Geos_MitreBuffer)->Apply(SlowPeerGearArgs);
#endif

#ifdef VQ_BENCH_BOOST_GEOMETRY
void BM_Boost_MitreBuffer(benchmark::State& state) {
    namespace bg = boost::geometry;
    const vqbench::BoostPolygon gear =
        vqbench::BoostGear(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        bg::model::multi_polygon<vqbench::BoostPolygon> output;
        bg::buffer(gear, output, bg::strategy::buffer::distance_symmetric<double>(kDistance),
                   bg::strategy::buffer::side_straight(),
                   bg::strategy::buffer::join_miter(kMitreLimit), bg::strategy::buffer::end_flat(),
                   bg::strategy::buffer::point_square());
        benchmark::DoNotOptimize(output.size());
    }
}
BENCHMARK(BM_Boost_MitreBuffer)->Apply(SlowPeerGearArgs);
#endif

}  // namespace
