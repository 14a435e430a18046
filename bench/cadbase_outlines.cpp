// VqPoly::IsSelfIntersect and VqPoly::RemoveVertexNotNeed (mode 3) on large simple outlines,
// 10^3 to 10^6 vertices. Both must grow as n log n or better.
//
//   circle   a regular polygon: convex, every edge short
//   meander  a comb of long thin teeth side by side: deeply concave
//   slanted  a comb whose teeth lean at 45°: each tooth's box covers many other teeth
//   stacked  a comb of teeth pointing right whose roots lie on one vertical line, their x
//            off by rounding noise (10^-9) as after a transformation
//   arcs     a ring of alternating line and arc edges with collinear midpoints to merge

#include <benchmark/benchmark.h>

#include <cmath>

#include "support/cadbase/PolylineVertices.h"
#include "support/cadbase/VqPoly.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void Add(cadbase::PolyVertices& poly, double x, double y, double bulge = 0.0) {
    poly.points.append(AcGePoint2d(x, y));
    poly.bulges.append(bulge);
}

cadbase::PolyVertices Circle(int n) {
    cadbase::PolyVertices poly;
    poly.closed = true;
    const double radius = 5e5;  // a drawing's extent
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        Add(poly, radius * std::cos(a), radius * std::sin(a));
    }
    return poly;
}

// Teeth 1 wide and 1000 high at a pitch of 2, standing on a base line.
cadbase::PolyVertices Comb(int n, double lean) {
    cadbase::PolyVertices poly;
    poly.closed = true;
    const int teeth = (n - 2) / 4;
    const double height = 1000.0;
    for (int k = 0; k < teeth; ++k) {
        const double x = 2.0 * k;
        Add(poly, x, 0);
        Add(poly, x + lean * height, height);
        Add(poly, x + lean * height + 1, height);
        Add(poly, x + 1, 0);
    }
    Add(poly, 2.0 * teeth, -10);
    Add(poly, 0, -10);
    return poly;
}

cadbase::PolyVertices Stacked(int n) {
    cadbase::PolyVertices poly;
    poly.closed = true;
    const int teeth = (n - 2) / 4;
    const auto noise = [](int k) { return 1e-9 * (k % 7 - 3); };
    for (int k = 0; k < teeth; ++k) {
        Add(poly, noise(k), 2.0 * k);
        Add(poly, 1000, 2.0 * k);
        Add(poly, 1000, 2.0 * k + 1);
        Add(poly, noise(k + 3), 2.0 * k + 1);
    }
    Add(poly, -10, 2.0 * teeth);
    Add(poly, -10, 0);
    return poly;
}

// A ring of n vertices: arcs along a circle alternating with outward spokes split at their
// middle, and lines back to the circle.
cadbase::PolyVertices ArcsAndRuns(int n) {
    cadbase::PolyVertices poly;
    poly.closed = true;
    const int groups = n / 3;
    const double radius = 4e5;
    const double bulge = std::tan(kPi / groups / 4);  // half a step along the circle
    for (int k = 0; k < groups; ++k) {
        const double a0 = 2 * kPi * k / groups;
        const double a1 = 2 * kPi * (k + 0.5) / groups;
        const AcGePoint2d p(radius * std::cos(a0), radius * std::sin(a0));
        const AcGePoint2d q(radius * std::cos(a1), radius * std::sin(a1));
        Add(poly, p.x, p.y, bulge);
        const AcGePoint2d r(1.02 * q.x, 1.02 * q.y);
        Add(poly, q.x, q.y);
        Add(poly, (q.x + r.x) / 2, (q.y + r.y) / 2);
    }
    return poly;
}

template <class Make>
void SelfIntersect(benchmark::State& state, Make make) {
    AcDbPolyline polyline;
    cadbase::WriteVertices(make(static_cast<int>(state.range(0))), polyline);
    for (auto _ : state) {
        const int meets = VqPoly::IsSelfIntersect(polyline);
        if (meets) state.SkipWithError("a simple outline reported as crossing itself");
        benchmark::DoNotOptimize(meets);
    }
    state.SetComplexityN(state.range(0));
}

template <class Make>
void RemoveNeedless(benchmark::State& state, Make make) {
    AcDbPolyline polyline;
    cadbase::WriteVertices(make(static_cast<int>(state.range(0))), polyline);
    AcDbPolyline copy;
    for (auto _ : state) {
        state.PauseTiming();
        VqPoly::AssignPoly(polyline, copy);
        state.ResumeTiming();
        VqPoly::RemoveVertexNotNeed(copy, 3);
        benchmark::DoNotOptimize(copy.numVerts());
    }
    state.SetComplexityN(state.range(0));
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();
}

cadbase::PolyVertices Meander(int n) { return Comb(n, 0.0); }
cadbase::PolyVertices Slanted(int n) { return Comb(n, 1.0); }

}  // namespace

BENCHMARK_CAPTURE(SelfIntersect, circle, Circle)->Apply(Sizes);
BENCHMARK_CAPTURE(SelfIntersect, meander, Meander)->Apply(Sizes);
BENCHMARK_CAPTURE(SelfIntersect, slanted, Slanted)->Apply(Sizes);
BENCHMARK_CAPTURE(SelfIntersect, stacked, Stacked)->Apply(Sizes);
BENCHMARK_CAPTURE(SelfIntersect, arcs, ArcsAndRuns)->Apply(Sizes);
BENCHMARK_CAPTURE(RemoveNeedless, circle, Circle)->Apply(Sizes);
BENCHMARK_CAPTURE(RemoveNeedless, arcs, ArcsAndRuns)->Apply(Sizes);
