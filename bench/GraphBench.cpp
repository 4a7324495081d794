// One chart of the graph panel, 800 x 220 with its edge, computed and painted offscreen over the
// large ledger (20,000 snapshots and 100,000 incomes over 100 years) for the whole history, as
// every repaint does: nothing is cached between paints.

#include "BenchData.h"
#include "panels/graph/GraphCharts.h"
#include "panels/graph/GraphTabs.h"
#include "ui/Theme.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace kinvarlet {

namespace {

constexpr QSize ChartSize{800, 220};

GraphState WholeHistory() {
    GraphState state;
    state.graphPeriods.fill(GraphPeriod::All);
    return state;
}

void RenderChart(benchmark::State& state, QWidget& chart) {
    chart.resize(ChartSize);
    QImage image(ChartSize, QImage::Format_RGB32);
    for (auto _ : state) {
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintLineChart_Large(benchmark::State& state) {
    const Fonts fonts = CreateFonts();
    const GraphState graph = WholeHistory();
    GChartLine chart(LargeBenchLedger(), graph, fonts, nullptr);
    RenderChart(state, chart);
}

void BM_PaintBarChart_Large(benchmark::State& state) {
    const Fonts fonts = CreateFonts();
    const GraphState graph = WholeHistory();
    // The spending chart: every month needs both interpolated edges and the incomes.
    GChartBar chart(GraphTab::SpendingTrend, LargeBenchLedger(), graph, fonts, nullptr);
    RenderChart(state, chart);
}

BENCHMARK(BM_PaintLineChart_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBarChart_Large)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kinvarlet
