// Writing detail parameter maps of 10^3 to 10^6 entries (integers, doubles, XYZ triples
// and texts in turn) to an archive and reading them back.

#include <benchmark/benchmark.h>

#include "data/BimDetailParmMap.h"
#include "support/baseclass/VqArchiveBase.h"

namespace {

// Both benchmarks build their map before timing starts, so MakeMap's cost stays out of the
// figures. Entry i takes its kind from i % 4 and its key from i / 4, so entry 6 is the triple (6,
// 7, 8) under key 30000001. The write loop fills a new archive on each pass, while the read loop
// goes over one archive again and again.
CBim_DetailParmMap MakeMap(int entries) {
    CBim_DetailParmMap map;
    for (int i = 0; i < entries; ++i) {
        const unsigned int n = static_cast<unsigned int>(i / 4);
        switch (i % 4) {
            case 0:
                map.AddIntValue(10000000 + n, i);
                break;
            case 1:
                map.AddDoubleValue(20000000 + n, i * 0.5);
                break;
            case 2:
                map.AddXYZValue(30000000 + n, i, i + 1.0, i + 2.0);
                break;
            default:
                map.AddStringValue(50000000 + n, L"梁 KL1 钢筋");
                break;
        }
    }
    return map;
}

void BM_WriteDetailParmMap(benchmark::State& state) {
    const CBim_DetailParmMap map = MakeMap(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CVqArchiveBase archive;
        map.SerializeImp(archive);
        benchmark::DoNotOptimize(archive.GetData());
    }
    // Counts entries, not passes: 10 passes over 1000 entries are 10000 items, which makes the
    // rates of different sizes comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadDetailParmMap(benchmark::State& state) {
    CVqArchiveBase archive;
    MakeMap(static_cast<int>(state.range(0))).SerializeImp(archive);
    for (auto _ : state) {
        // The archive is filled only once, so each pass has to rewind it before reading.
        archive.SeekToStart();
        CBim_DetailParmMap map;
        benchmark::DoNotOptimize(map.UnSerializeImp(archive));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_WriteDetailParmMap)->RangeMultiplier(10)->Range(1000, 1000000);
BENCHMARK(BM_ReadDetailParmMap)->RangeMultiplier(10)->Range(1000, 1000000);
