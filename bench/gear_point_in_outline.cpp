// Point in outline on the gears (bench/Gear.h), one query at a time: IsPtIn and IsPtOut
// right after the polyline changed ("OneQuery": nothing kept from an earlier query counts)
// and on an unchanged polyline whose index is already built ("Repeated"), beside the peers'
// point-in-polygon tests.
// Arguments: vertex count, then 1 for the gear with arcs. Each iteration asks about the next
// of 64 points spread inside and outside the gear.

#include <benchmark/benchmark.h>

#include "bench/Gear.h"
#include "bench/GearPeers.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"

namespace {

constexpr int kQueries = 64;
// IsPtOut's tolerance, millimetres.
constexpr double kOutsideTol = 1.0;

void GearArgs(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1000, 10000, 100000, 1000000}, {0, 1}})->Unit(benchmark::kMicrosecond);
}

std::vector<AcGePoint3d> Queries(int vertices) {
    std::vector<AcGePoint3d> queries;
    for (const vqbench::GearPoint& p : vqbench::GearQueryPoints(vertices, kQueries))
        queries.emplace_back(p.x, p.y, 0.0);
    return queries;
}

template <class Query>
void RunOurs(benchmark::State& state, bool changeFirst, Query query) {
    const int vertices = static_cast<int>(state.range(0));
    AcDbPolyline gear;
    vqbench::FillGear(gear, vertices, state.range(1) != 0);
    const std::vector<AcGePoint3d> queries = Queries(vertices);
    CVQGeoOpr* geo = CVQGeoOpr::Instance();
    int inside = 0;
    // An unchanged polyline keeps its index from the second query on, and indexes a further
    // ray direction when a query first needs it: every query runs twice untimed, so that the
    // loop times queries and not those builds.
    if (!changeFirst)
        for (int warm = 0; warm < 2; ++warm)
            for (const AcGePoint3d& q : queries) inside += query(*geo, q, gear);
    size_t next = 0;
    for (auto _ : state) {
        // A change that keeps the shape: the polyline counts as modified.
        if (changeFirst) gear.setClosed(true);
        inside += query(*geo, queries[next], gear);
        next = (next + 1) % queries.size();
    }
    benchmark::DoNotOptimize(inside);
    state.counters["ns_per_vertex"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * vertices,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

int In(CVQGeoOpr& geo, const AcGePoint3d& p, const AcDbPolyline& gear) {
    return geo.IsPtIn(p, &gear);
}
int Out(CVQGeoOpr& geo, const AcGePoint3d& p, const AcDbPolyline& gear) {
    return geo.IsPtOut(p, &gear, kOutsideTol);
}

void BM_IsPtIn_OneQuery(benchmark::State& state) { RunOurs(state, true, In); }
void BM_IsPtIn_Repeated(benchmark::State& state) { RunOurs(state, false, In); }
void BM_IsPtOut_OneQuery(benchmark::State& state) { RunOurs(state, true, Out); }
void BM_IsPtOut_Repeated(benchmark::State& state) { RunOurs(state, false, Out); }
BENCHMARK(BM_IsPtIn_OneQuery)->Apply(GearArgs);
BENCHMARK(BM_IsPtIn_Repeated)->Apply(GearArgs);
BENCHMARK(BM_IsPtOut_OneQuery)->Apply(GearArgs);
BENCHMARK(BM_IsPtOut_Repeated)->Apply(GearArgs);

#ifdef VQ_BENCH_CLIPPER
void BM_Clipper_PointInPolygon(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    const ClipperLib::Path gear = vqbench::ClipperGear(vertices, state.range(1) != 0);
    std::vector<ClipperLib::IntPoint> queries;
    for (const vqbench::GearPoint& p : vqbench::GearQueryPoints(vertices, kQueries))
        queries.push_back(vqbench::ClipperPoint(p));
    int inside = 0;
    size_t next = 0;
    for (auto _ : state) {
        inside += ClipperLib::PointInPolygon(queries[next], gear);
        next = (next + 1) % queries.size();
    }
    benchmark::DoNotOptimize(inside);
}
BENCHMARK(BM_Clipper_PointInPolygon)->Apply(GearArgs);
#endif

#ifdef VQ_BENCH_GEOS
template <bool kPrepared>
void RunGeos(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    GEOSContextHandle_t context = vqbench::GeosContext();
    GEOSGeometry* gear = vqbench::GeosGear(vertices, state.range(1) != 0);
    const GEOSPreparedGeometry* prepared = kPrepared ? GEOSPrepare_r(context, gear) : nullptr;
    std::vector<GEOSGeometry*> queries;
    for (const vqbench::GearPoint& p : vqbench::GearQueryPoints(vertices, kQueries))
        queries.push_back(vqbench::GeosPoint(p));
    // A prepared geometry builds its index at its first query: that one is not timed.
    int inside = kPrepared ? GEOSPreparedContains_r(context, prepared, queries[0]) : 0;
    size_t next = 0;
    for (auto _ : state) {
        inside += kPrepared ? GEOSPreparedContains_r(context, prepared, queries[next])
                            : GEOSContains_r(context, gear, queries[next]);
        next = (next + 1) % queries.size();
    }
    benchmark::DoNotOptimize(inside);
    for (GEOSGeometry* q : queries) GEOSGeom_destroy_r(context, q);
    if (prepared != nullptr) GEOSPreparedGeom_destroy_r(context, prepared);
    GEOSGeom_destroy_r(context, gear);
}
void BM_Geos_Contains(benchmark::State& state) { RunGeos<false>(state); }
void BM_Geos_PreparedContains(benchmark::State& state) { RunGeos<true>(state); }
BENCHMARK(BM_Geos_Contains)->Apply(GearArgs);
BENCHMARK(BM_Geos_PreparedContains)->Apply(GearArgs);
#endif

#ifdef VQ_BENCH_BOOST_GEOMETRY
void BM_Boost_Within(benchmark::State& state) {
    const int vertices = static_cast<int>(state.range(0));
    const vqbench::BoostPolygon gear = vqbench::BoostGear(vertices, state.range(1) != 0);
    std::vector<vqbench::BoostPoint> queries;
    for (const vqbench::GearPoint& p : vqbench::GearQueryPoints(vertices, kQueries))
        queries.emplace_back(p.x, p.y);
    int inside = 0;
    size_t next = 0;
    for (auto _ : state) {
        inside += boost::geometry::within(queries[next], gear) ? 1 : 0;
        next = (next + 1) % queries.size();
    }
    benchmark::DoNotOptimize(inside);
}
BENCHMARK(BM_Boost_Within)->Apply(GearArgs);
#endif

}  // namespace
