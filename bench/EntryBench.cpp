// The asset panel's costs that grow with the data: refreshing its history list, and one
// registration end to end as the user makes it.
#include "BenchData.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/Navigation.h"
#include "panels/assets/AssetPanel.h"
#include "store/DataStore.h"
#include "ui/AppContext.h"
#include "ui/Clock.h"
#include "ui/Dialogs.h"
#include "ui/OwnerButton.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Every question answered with its first button (OK, Yes); no file is ever chosen.
class AnswerFirst : public Dialogs {
public:
    MessageAnswer Message(QWidget*, const QString&, const QString&, MessageIcon,
                          MessageButtons buttons) override {
        return DefaultAnswer(buttons);
    }
    std::optional<QString> SaveFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> OpenFileName(const FileDialogRequest&) override { return std::nullopt; }
};

// A temporary per-user folder ("APPDATA") for as long as the benchmark runs.
class BenchAppData {
public:
    BenchAppData() {
        if (!dir_.Path().empty()) {
            setenv("APPDATA", dir_.Path().c_str(), 1);
        }
    }
    bool Ok() const { return !dir_.Path().empty(); }

private:
    BenchTempDir dir_;
};

// RefreshAssetList over range(0) snapshots with the list shown: the model reset alone, and with
// the events it causes (the view's layout and the repaint of the visible rows) when range(1) is 1.
void BM_RefreshAssetList(benchmark::State& state) {
    DataStore store;
    store.ledger = MakeBenchLedger(static_cast<size_t>(state.range(0)), 0);
    AnswerFirst dialogs;
    SystemClock clock;
    AppContext context{store, dialogs, clock, CreateFonts(), {}};
    AssetPanel panel(context, nullptr);
    panel.resize(860, 680);
    panel.LayoutChildren();
    panel.show();
    QApplication::processEvents();
    const bool withEvents = state.range(1) != 0;
    for (auto _ : state) {
        panel.RefreshAssetList();
        if (withEvents) {
            QApplication::processEvents();
        }
    }
    QApplication::processEvents();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshAssetList)
    ->ArgNames({"snapshots", "events"})
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One registration as the user makes it, over 20,000 snapshots: the amount typed, "登録する"
// clicked and confirmed, the sorted insertion, the rewrite of the table in a database file, the
// history list, the dashboard and the graphs refreshed, and the asset panel repainted.
void BM_RegisterAsset_Large(benchmark::State& state) {
    BenchAppData appData;
    AnswerFirst dialogs;
    SystemClock clock;
    Application app(dialogs, clock);
    if (!appData.Ok() || !app.Start()) {
        state.SkipWithError("start-up failed");
        return;
    }
    app.Store().ledger.AssetList = LargeBenchLedger().AssetList;
    if (!SaveAssets(app.Store())) {
        state.SkipWithError("save failed");
        return;
    }
    app.Context().refreshers.RefreshAll();
    MainWindow& window = *app.Window();
    window.show();
    window.ShowPanel(PanelAssetInput);
    QApplication::processEvents();
    AssetPanel& panel = *window.Assets();
    auto* amount = panel.findChild<QLineEdit*>(QStringLiteral("id1021"));
    auto* registerButton = panel.findChild<OwnerButton*>(QStringLiteral("id1023"));
    if (!amount || !registerButton) {
        state.SkipWithError("controls not found");
        return;
    }
    for (auto _ : state) {
        amount->setText(QStringLiteral("3250000"));
        registerButton->click();
        panel.repaint();
    }
    state.counters["snapshots"] = static_cast<double>(app.Store().ledger.AssetList.size());
    window.close();
}
BENCHMARK(BM_RegisterAsset_Large)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
