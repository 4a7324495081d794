// Start-up and shutdown of the whole program on a database holding the ledger: what a user waits
// for between starting Kinvarlet and seeing its dashboard, and between closing the window and the
// program being gone. Each iteration is a whole start or a whole close, so they run a fixed number
// of times.
#include "BenchApp.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <optional>

namespace kinvarlet {

namespace {

constexpr int StartsPerRun = 10;

// The per-user folder holding the ledger, and what a started program asks of the seams.
struct AppBench {
    explicit AppBench(const Ledger& ledger) : appData(ledger) {}

    // The program started as the user starts it; false (and the run marked failed) when it did not.
    bool Start(benchmark::State& state, std::optional<Application>& app) {
        app.emplace(dialogs, clock);
        if (!app->Start()) {
            state.SkipWithError("start-up failed");
            return false;
        }
        return true;
    }

    BenchAppData appData;
    AnswerFirst dialogs;
    BenchClock clock;
};

// The data start-up (storage location, open, integrity of the tables as read, both lists loaded),
// the main window's creation and the first paint of the dashboard into an offscreen image at the
// window's opening size.
void RunStartup(benchmark::State& state, const Ledger& ledger) {
    AppBench bench(ledger);
    if (!bench.appData.Ok()) {
        state.SkipWithError("setup failed");
        return;
    }
    // The first start of a day also writes the day's safety copy (BM_BackupData gives the cost of
    // such a copy): it is made here, untimed, so that every timed start is one of the day's
    // ordinary starts.
    if (std::optional<Application> first; !bench.Start(state, first)) {
        return;
    }
    QImage image(DefaultWindowSize, QImage::Format_RGB32);
    for (auto _ : state) {
        std::optional<Application> app;
        if (!bench.Start(state, app)) {
            break;
        }
        MainWindow& window = *app->Window();
        window.resize(DefaultWindowSize);
        window.LayoutPanels(DefaultWindowSize.width(), DefaultWindowSize.height());
        window.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}

void BM_Startup_Large(benchmark::State& state) {
    RunStartup(state, LargeBenchLedger());
}
void BM_Startup_Growth(benchmark::State& state) {
    RunStartup(state, RealisticBenchLedger(static_cast<int>(state.range(0))));
}

// Closing the window after every change was saved: the shutdown writes nothing and closes the
// database; the window and the lists are then released as the program ends.
void RunShutdown(benchmark::State& state, const Ledger& ledger) {
    AppBench bench(ledger);
    if (!bench.appData.Ok()) {
        state.SkipWithError("setup failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Application> app;
        if (!bench.Start(state, app)) {
            break;
        }
        app->Window()->show();
        QApplication::processEvents();
        state.ResumeTiming();
        app->Window()->close();
        app.reset();
    }
}

void BM_Shutdown_Large(benchmark::State& state) {
    RunShutdown(state, LargeBenchLedger());
}
void BM_Shutdown_Growth(benchmark::State& state) {
    RunShutdown(state, RealisticBenchLedger(static_cast<int>(state.range(0))));
}

// The first switch of a run from the dashboard to another panel at the large size, as the user
// waits for it: the panel shown with the keyboard focus in it, its views laid out and the window
// painted. Each iteration starts the program anew (untimed) with its window shown.
void BM_FirstSwitch_Large(benchmark::State& state) {
    AppBench bench(LargeBenchLedger());
    if (!bench.appData.Ok()) {
        state.SkipWithError("setup failed");
        return;
    }
    const int panel = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Application> app;
        if (!bench.Start(state, app)) {
            break;
        }
        MainWindow& window = *app->Window();
        window.show();
        QApplication::processEvents();
        state.ResumeTiming();
        window.ShowPanel(panel);
        LayOutAndPaint(window);
        state.PauseTiming();
        window.close();
        app.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Startup_Large)->Unit(benchmark::kMillisecond)->Iterations(StartsPerRun);
BENCHMARK(BM_Startup_Growth)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(StartsPerRun);
BENCHMARK(BM_FirstSwitch_Large)
    ->ArgName("panel")
    ->Arg(PanelAssetInput)
    ->Arg(PanelIncomeInput)
    ->Arg(PanelGraphs)
    ->Arg(PanelSettings)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(StartsPerRun);
BENCHMARK(BM_Shutdown_Large)->Unit(benchmark::kMillisecond)->Iterations(StartsPerRun);
BENCHMARK(BM_Shutdown_Growth)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(StartsPerRun);

} // namespace

} // namespace kinvarlet
