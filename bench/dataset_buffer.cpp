// Converting data sets of 10^3 to 10^6 rows (one field of each type) to a buffer and back.

#include <benchmark/benchmark.h>

#include "support/dataset/VQ_StorageDataSet.h"

namespace {

// Builds the rows both benchmarks convert. The fields are added before any row, and the column
// numbers 0 to 3 in the setters follow the order of the AddField calls, so a field added in
// between shifts them. Row 3, for example, holds 3, 1.5, the name ending in B3 and the same eight
// bytes as every other row.
NDataModelDataSet MakeRows(int rows) {
    NDataModelDataSet ds;
    ds.AddField(L"id", kFieldInteger, 0);
    ds.AddField(L"length", kFieldDouble, 0);
    ds.AddField(L"name", kFieldText, 0);
    ds.AddField(L"blob", kFieldBinary, 0);
    for (int i = 0; i < rows; ++i) {
        const int row = ds.AppendRow();
        ds.SetAsInteger(0, row, i);
        ds.SetAsDouble(1, row, i * 0.5);
        ds.SetAsString(2, row, L"梁 B" + CString(std::to_wstring(i)));
        ds.SetAsBytes(3, row, {1, 2, 3, 4, 5, 6, 7, 8});
    }
    return ds;
}

void BM_DataSet2Buffer(benchmark::State& state) {
    const NDataModelDataSet ds = MakeRows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        unsigned char* buffer = nullptr;
        long size = 0;
        CVQ_StorageDataSet(&ds).DataSet2Buffer(buffer, size);
        benchmark::DoNotOptimize(buffer);
        // Each pass gets a new buffer, so it is released inside the loop, and the release counts
        // towards the time.
        CVQ_StorageDataSet::FreeBuffer(buffer);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Buffer2DataSet(benchmark::State& state) {
    const NDataModelDataSet ds = MakeRows(static_cast<int>(state.range(0)));
    unsigned char* buffer = nullptr;
    long size = 0;
    // Converted once, ahead of the loop: the passes all read this one buffer, which is therefore
    // freed only after the last of them.
    CVQ_StorageDataSet(&ds).DataSet2Buffer(buffer, size);
    for (auto _ : state) {
        // A new data set for each pass keeps rows from piling up; creating and destroying it is
        // timed as well.
        NDataModelDataSet loaded;
        if (!CVQ_StorageDataSet(&loaded).Buffer2DataSet(buffer, size, 0))
            state.SkipWithError("the buffer was refused");
        benchmark::DoNotOptimize(loaded);
    }
    CVQ_StorageDataSet::FreeBuffer(buffer);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * size);
}

BENCHMARK(BM_DataSet2Buffer)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Buffer2DataSet)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
