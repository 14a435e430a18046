// The boundary search at scale: a grid of n × n cells drawn with 2(n + 1) long lines that
// cross each other, and the cell in the middle found around a point.

#include <benchmark/benchmark.h>

#include <vector>

#include "host/ed/PlanarRegions.h"

namespace {

std::vector<vqed::BulgeEdge> Grid(int cells) {
    std::vector<vqed::BulgeEdge> edges;
    const double size = 1000.0 * cells;
    for (int i = 0; i <= cells; ++i) {
        const double at = 1000.0 * i;
        edges.push_back({AcGePoint2d(0, at), AcGePoint2d(size, at), 0.0});
        edges.push_back({AcGePoint2d(at, 0), AcGePoint2d(at, size), 0.0});
    }
    return edges;
}

void BM_RegionInAGrid(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    const std::vector<vqed::BulgeEdge> edges = Grid(cells);
    const AcGePoint2d middle(1000.0 * (cells / 2) + 500.0, 1000.0 * (cells / 2) + 500.0);
    for (auto _ : state) {
        vqed::Region region;
        benchmark::DoNotOptimize(vqed::FindRegionAround(edges, middle, true, region));
    }
    // Pieces after splitting: every line is cut at each crossing line.
    state.counters["pieces"] = 2.0 * (cells + 1) * cells;
}
// 32 × 32 cells are some 2·10^3 pieces, 512 × 512 some 5·10^5.
BENCHMARK(BM_RegionInAGrid)->RangeMultiplier(4)->Range(32, 512)->Unit(benchmark::kMillisecond);

}  // namespace
