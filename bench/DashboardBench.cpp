// The dashboard's work on every repaint (the spending card and the mini chart) and on every change
// of the data (the summary cards), over the large ledger: 20,000 snapshots and 100,000 incomes
// over 100 years, with today in the middle of them.

#include "BenchApp.h"
#include "analytics/Calendar.h"
#include "panels/dashboard/DashboardPanel.h"
#include "panels/dashboard/MiniChartGeometry.h"
#include "panels/dashboard/SpendingCard.h"
#include "panels/dashboard/SummaryCards.h"
#include "ui/AppContext.h"
#include "ui/Clock.h"
#include "ui/QtDialogs.h"

#include "store/DataStore.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace kinvarlet {

namespace {

const LocalTime Today = BenchClock().Now();

void BM_SpendingCard_Large(benchmark::State& state) {
    const Ledger& ledger = LargeBenchLedger();
    for (auto _ : state) {
        SpendingCard card = ComputeSpendingCard(ledger, Today.year, Today.month);
        benchmark::DoNotOptimize(card);
    }
}

void BM_SummaryCards_Large(benchmark::State& state) {
    const Ledger& ledger = LargeBenchLedger();
    SummaryCards cards;
    for (auto _ : state) {
        RefreshSummaryCards(cards, ledger, Today.year, Today.month);
        benchmark::DoNotOptimize(cards);
    }
}

// The chart window of a dashboard at the default window size, inside its 2-px edge.
void BM_MiniChartGeometry_Large(benchmark::State& state) {
    const Ledger& ledger = LargeBenchLedger();
    const int64_t today = JulianDay(Today.year, Today.month, Today.day);
    for (auto _ : state) {
        MiniChartGeometry g = ComputeMiniChart(ledger.AssetList, today, 800, 146);
        benchmark::DoNotOptimize(g.marks.data());
    }
    state.counters["points"] =
        static_cast<double>(ComputeMiniChart(ledger.AssetList, today, 800, 146).points.size());
}

// One whole repaint of the dashboard at the window's opening size: the panel with its spending
// card, the three card windows, the chart and the list.
void BM_DashboardPaint_Large(benchmark::State& state) {
    DataStore store;
    store.ledger = LargeBenchLedger();
    QtDialogs dialogs;
    BenchClock clock;
    AppContext context{store, dialogs, clock, CreateFonts(), {}};
    DashboardPanel panel(context, nullptr);
    panel.resize(860, 680);
    panel.LayoutChildren();
    QImage image(panel.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        panel.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    // The snapshots the chart plots: today's year and every later one.
    state.counters["points"] = static_cast<double>(
        MiniChartPoints(store.ledger.AssetList, JulianDay(Today.year, Today.month, Today.day)).size());
}

BENCHMARK(BM_SpendingCard_Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SummaryCards_Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MiniChartGeometry_Large)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DashboardPaint_Large)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kinvarlet
