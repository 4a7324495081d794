// Monthly figures over a large ledger: 20,000 snapshots and 100,000 incomes spread over 100 years,
// and the same at a tenth of the size to show the cost grows about linearly with the data.

#include "analytics/MonthSummary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct BenchLedger {
    std::vector<AssetRecord> assets;
    std::vector<IncomeRecord> incomes;
};

template <typename Record> void RandomDate(std::mt19937& rng, Record& r) {
    r.year = std::uniform_int_distribution<int32_t>(2000, 2099)(rng);
    r.month = std::uniform_int_distribution<int32_t>(1, 12)(rng);
    r.day = std::uniform_int_distribution<int32_t>(1, 28)(rng);
}

// Kept newest first, as the program keeps its lists.
BenchLedger MakeLedger(size_t snapshots, size_t incomes) {
    std::mt19937 rng(20240505);
    BenchLedger ledger;
    ledger.assets.resize(snapshots);
    for (AssetRecord& r : ledger.assets) {
        RandomDate(rng, r);
        r.amount = std::uniform_int_distribution<int64_t>(0, 500000000)(rng);
    }
    ledger.incomes.resize(incomes);
    for (IncomeRecord& r : ledger.incomes) {
        RandomDate(rng, r);
        r.amount = std::uniform_int_distribution<int64_t>(1000, 1000000)(rng);
        r.category = std::uniform_int_distribution<int32_t>(0, 2)(rng);
    }
    const auto newestFirst = [](const auto& a, const auto& b) { return RecordYmd(a) > RecordYmd(b); };
    std::stable_sort(ledger.assets.begin(), ledger.assets.end(), newestFirst);
    std::stable_sort(ledger.incomes.begin(), ledger.incomes.end(), newestFirst);
    return ledger;
}

const BenchLedger& Large() {
    static const BenchLedger ledger = MakeLedger(20000, 100000);
    return ledger;
}

const BenchLedger& Tenth() {
    static const BenchLedger ledger = MakeLedger(2000, 10000);
    return ledger;
}

void RunSeries(benchmark::State& state, const BenchLedger& ledger) {
    for (auto _ : state) {
        std::vector<MonthSummary> series = BuildMonthSeries(ledger.assets, ledger.incomes, 0);
        benchmark::DoNotOptimize(series.data());
    }
    state.counters["months"] = static_cast<double>(BuildMonthSeries(ledger.assets, ledger.incomes, 0).size());
}

// As the dashboard's spending card does on every repaint: the latest snapshot as cut-off, then
// one month.
void RunMonth(benchmark::State& state, const BenchLedger& ledger) {
    for (auto _ : state) {
        const int32_t cutoff = LatestAssetYmd(ledger.assets);
        MonthSummary summary = SummarizeMonth(ledger.assets, ledger.incomes, 2050, 6, cutoff);
        benchmark::DoNotOptimize(summary);
    }
}

void BM_BuildMonthSeries_Large(benchmark::State& state) {
    RunSeries(state, Large());
}
void BM_BuildMonthSeries_Tenth(benchmark::State& state) {
    RunSeries(state, Tenth());
}
void BM_SummarizeMonth_Large(benchmark::State& state) {
    RunMonth(state, Large());
}
void BM_SummarizeMonth_Tenth(benchmark::State& state) {
    RunMonth(state, Tenth());
}

BENCHMARK(BM_BuildMonthSeries_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildMonthSeries_Tenth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummarizeMonth_Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SummarizeMonth_Tenth)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
