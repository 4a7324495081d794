// Whole-table rewrite and reload, the two operations every change and every start pay for.
#include "BenchData.h"

#include "store/Database.h"
#include "store/TableWrites.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace kinvarlet {

namespace {

// Counts down so that the row with the highest index comes first; the amount 3000000 + i makes
// each row different. With i = 400 the date is 2001/03/09 and the amount 3000400.
std::vector<AssetRecord> MakeAssets(int64_t count) {
    std::vector<AssetRecord> list;
    for (int64_t i = count - 1; i >= 0; --i) {
        AssetRecord r;
        r.year = 2000 + static_cast<int32_t>(i / 365);
        r.month = 1 + static_cast<int32_t>(i / 28) % 12;
        // Days stay between 1 and 28, so the date exists in each month, February included.
        r.day = 1 + static_cast<int32_t>(i % 28);
        r.amount = 3000000 + i;
        r.memo.Assign(u"給料日のメモ");
        list.push_back(r);
    }
    return list;
}

void BM_SaveAssets(benchmark::State& state) {
    const BenchTempDir dir;
    DatabaseHandle db;
    if (!OpenDatabase(db, dir.File("bench.db"))) {
        state.SkipWithError("open failed");
        return;
    }
    const auto list = MakeAssets(state.range(0));
    // The copy of the list is inside the timed loop, so its cost is part of the result.
    for (auto _ : state) {
        // A fresh list each time, without row ids: every row is written again.
        std::vector<AssetRecord> saved = list;
        if (!WriteWholeTable(db, saved)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    // Counts rows rather than passes, so the rate reads as rows per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveAssets)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LoadAssets(benchmark::State& state) {
    const BenchTempDir dir;
    DatabaseHandle db;
    std::vector<AssetRecord> saved = MakeAssets(state.range(0));
    // The table is written before timing starts, and only if the database opened.
    if (!OpenDatabase(db, dir.File("bench.db")) || !WriteWholeTable(db, saved)) {
        state.SkipWithError("setup failed");
        return;
    }
    std::vector<AssetRecord> list;
    for (auto _ : state) {
        if (!LoadAssets(db, list)) {
            state.SkipWithError("load failed");
            break;
        }
        // Keeps the compiler from treating the loaded rows as unused.
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAssets)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kinvarlet
