// CSpecPolyline_FixError::Get_FixJMPolyLine, the repair of section outlines with per-vertex
// codes, over 10^3 to 10^5 vertices. It must grow about linearly.
//
//   circle   a regular polygon: nothing to cut, no two edges parallel nearby
//   spikes   a long base line of collinear edges with a spike standing on every other
//            vertex: half the edges are cut out, every base edge is parallel to the others
//   loops    a walk that goes out and comes back over itself again and again: cuts of
//            every overlap code
//   zeros    a ring whose every other edge has zero length

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "host/db/entities/AcDbPolyline.h"
#include "host/mfc/CString.h"
#include "shapes/CSpecPolyline_FixError.h"
#include "shapes/CVQ_SpecPolyline.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Outline {
    AcDbPolyline polyline;
    CString codes;

    void Add(double x, double y) {
        const unsigned k = polyline.numVerts();
        polyline.addVertexAt(k, AcGePoint2d(x, y));
        codes.AppendFormat(k == 0 ? L"%u" : L"|%u", k);
    }
};

std::unique_ptr<Outline> Circle(int n) {
    auto outline = std::make_unique<Outline>();
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        outline->Add(5e5 * std::cos(a), 5e5 * std::sin(a));
    }
    outline->polyline.setClosed(true);
    return outline;
}

std::unique_ptr<Outline> Spikes(int n) {
    auto outline = std::make_unique<Outline>();
    const int teeth = (n - 2) / 3;
    for (int k = 0; k < teeth; ++k) {
        outline->Add(10.0 * k, 0);
        outline->Add(10.0 * k + 5, 0);
        outline->Add(10.0 * k + 5, 300);  // out and straight back
    }
    outline->Add(10.0 * teeth, 0);
    outline->Add(10.0 * teeth, -100);
    outline->Add(0, -100);
    outline->polyline.setClosed(true);
    return outline;
}

std::unique_ptr<Outline> Loops(int n) {
    auto outline = std::make_unique<Outline>();
    // Steps of a loop: along +x, up, back over the start (code 1), down to the line.
    const double steps[][2] = {{20, 0}, {0, 10}, {-30, 0}, {0, -10}, {25, 0}};
    double x = 0, y = 0;
    for (int k = 0; k < n; ++k) {
        outline->Add(x, y);
        x += steps[k % 5][0];
        y += steps[k % 5][1];
    }
    return outline;
}

std::unique_ptr<Outline> Zeros(int n) {
    auto outline = std::make_unique<Outline>();
    for (int i = 0; i < n / 2; ++i) {
        const double a = 4 * kPi * i / n;
        outline->Add(5e5 * std::cos(a), 5e5 * std::sin(a));
        outline->Add(5e5 * std::cos(a), 5e5 * std::sin(a));
    }
    outline->polyline.setClosed(true);
    return outline;
}

template <std::unique_ptr<Outline> (*Make)(int)>
void Repair(benchmark::State& state) {
    const auto outline = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CString codes = outline->codes;
        CVQ_SpecPolyline* out = nullptr;
        CSpecPolyline_FixError().Get_FixJMPolyLine(&outline->polyline, codes, out);
        benchmark::DoNotOptimize(out->GetBianCount());
        delete out;
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(Repair<Circle>)->Name("circle")->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
BENCHMARK(Repair<Spikes>)->Name("spikes")->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
BENCHMARK(Repair<Loops>)->Name("loops")->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
BENCHMARK(Repair<Zeros>)->Name("zeros")->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
