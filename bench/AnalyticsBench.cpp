// Monthly figures over a large ledger: 20,000 snapshots and 100,000 incomes spread over 100 years,
// and the same at a tenth of the size to show the cost grows about linearly with the data.

#include "BenchData.h"
#include "analytics/MonthSummary.h"
#include "analytics/YearSummary.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace kinvarlet {

namespace {

void RunSeries(benchmark::State& state, const Ledger& ledger) {
    for (auto _ : state) {
        std::vector<MonthSummary> series = BuildMonthSeries(ledger.AssetList, ledger.IncomeList, 0);
        benchmark::DoNotOptimize(series.data());
    }
    state.counters["months"] = static_cast<double>(BuildMonthSeries(ledger.AssetList, ledger.IncomeList, 0).size());
}

// As the dashboard's spending card does on every repaint: the latest snapshot as cut-off, then
// one month.
void RunMonth(benchmark::State& state, const Ledger& ledger) {
    for (auto _ : state) {
        const int32_t cutoff = LatestAssetYmd(ledger.AssetList);
        MonthSummary summary = SummarizeMonth(ledger.AssetList, ledger.IncomeList, 2050, 6, cutoff);
        benchmark::DoNotOptimize(summary);
    }
}

void BM_BuildMonthSeries_Large(benchmark::State& state) {
    RunSeries(state, LargeBenchLedger());
}
void BM_BuildMonthSeries_Tenth(benchmark::State& state) {
    RunSeries(state, TenthBenchLedger());
}
void BM_SummarizeMonth_Large(benchmark::State& state) {
    RunMonth(state, LargeBenchLedger());
}
void BM_SummarizeMonth_Tenth(benchmark::State& state) {
    RunMonth(state, TenthBenchLedger());
}

// The year list's figures: every month from the first record to today's (the last record's
// here), with their incomes by category, and the years added up from them.
void BM_SummarizeYears_Large(benchmark::State& state) {
    const Ledger& ledger = LargeBenchLedger();
    for (auto _ : state) {
        const MonthlyEstimates months = BuildMonthlyEstimates(ledger.AssetList, ledger.IncomeList, {2050, 6});
        std::vector<YearSummary> years = SummarizeYears(months);
        benchmark::DoNotOptimize(years.data());
    }
}

BENCHMARK(BM_SummarizeYears_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildMonthSeries_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildMonthSeries_Tenth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummarizeMonth_Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SummarizeMonth_Tenth)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace kinvarlet
