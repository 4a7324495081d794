// The entry panels' costs that grow with the data: refreshing a history list, and each change a
// user makes (register, update, delete) end to end as the user waits for it: the form read and
// confirmed, the list changed, the change written to the database file (committed, with SQLite's
// syncs), every refresher run and the panel shown laid out and painted.
#include "BenchApp.h"

#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/Navigation.h"
#include "panels/assets/AssetPanel.h"
#include "panels/entry/EntryTexts.h"
#include "panels/incomes/IncomePanel.h"
#include "store/DataStore.h"
#include "ui/AppContext.h"
#include "ui/ControlName.h"
#include "ui/Clock.h"
#include "ui/Dialogs.h"
#include "ui/OwnerButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace kinvarlet {

namespace {

// RefreshAssetList over range(0) snapshots with the list shown, as the user waits for it: the
// model reset, then the view's layout and the repaint of the panel with the visible rows (the
// reset alone only marks the view for a later layout).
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
    for (auto _ : state) {
        panel.RefreshAssetList();
        LayOutAndPaint(panel);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshAssetList)->ArgName("snapshots")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The program started on a database holding the ledger, its window shown on one entry panel,
// every panel made.
class EntryScene {
public:
    EntryScene(const Ledger& ledger, int panelIndex) : appData_(ledger), app_(dialogs_, clock_) {
        if (!appData_.Ok() || !app_.Start()) {
            return;
        }
        MainWindow& window = *app_.Window();
        // Every panel made, as after a visit to each: every change then refreshes them all.
        for (int i = 0; i < PanelCount; ++i) {
            window.Panel(i);
        }
        window.show();
        window.ShowPanel(panelIndex);
        panel_ = panelIndex == PanelAssetInput ? static_cast<EntryPanel*>(window.Assets())
                                               : static_cast<EntryPanel*>(window.Incomes());
        QApplication::processEvents();
        const EntryControlIds& ids = panel_->Description().ids;
        amount_ = panel_->findChild<QLineEdit*>(ControlName(ids.amountField));
        registerButton_ = panel_->findChild<OwnerButton*>(ControlName(ids.registerButton));
        list_ = panel_->findChild<QTableView*>(ControlName(ids.historyList));
    }
    ~EntryScene() {
        if (app_.Window()) {
            app_.Window()->close();
        }
    }

    // Why the scene cannot be used, or nullptr.
    const char* Error() const {
        if (!appData_.Ok() || !app_.Window()) {
            return "start-up failed";
        }
        return amount_ && registerButton_ && list_ ? nullptr : "controls not found";
    }

    // The amount typed and "登録する" (or "更新する") clicked; every question answers OK.
    void Send(const QString& amount) {
        amount_->setText(amount);
        registerButton_->click();
        LayOutAndPaint(*panel_);
    }
    // A click on the row's "編集" or "削除" cell.
    void ClickCell(int row, int column) { emit list_->clicked(list_->model()->index(row, column)); }
    void Paint() { LayOutAndPaint(*panel_); }

    DataStore& Store() { return app_.Store(); }

private:
    AnswerFirst dialogs_;
    BenchClock clock_;
    BenchAppData appData_;
    Application app_;
    EntryPanel* panel_ = nullptr;
    QLineEdit* amount_ = nullptr;
    OwnerButton* registerButton_ = nullptr;
    QTableView* list_ = nullptr;
};

void Label(benchmark::State& state, EntryScene& scene) {
    const Ledger& l = scene.Store().ledger;
    state.counters["snapshots"] = static_cast<double>(l.AssetList.size());
    state.counters["incomes"] = static_cast<double>(l.IncomeList.size());
    state.counters["pending"] = AssetsPending(scene.Store()) || IncomesPending(scene.Store());
}

void RunRegister(benchmark::State& state, const Ledger& ledger, int panelIndex) {
    EntryScene scene(ledger, panelIndex);
    if (const char* error = scene.Error()) {
        state.SkipWithError(error);
        return;
    }
    for (auto _ : state) {
        scene.Send(QStringLiteral("3250000"));
    }
    Label(state, scene);
}

// One registration over the large ledger (20,000 snapshots and 100,000 incomes).
void BM_RegisterAsset_Large(benchmark::State& state) {
    RunRegister(state, LargeBenchLedger(), PanelAssetInput);
}
void BM_RegisterIncome_Large(benchmark::State& state) {
    RunRegister(state, LargeBenchLedger(), PanelIncomeInput);
}
// One registration of an income at 1, 10 and 100 times the realistic household.
void BM_RegisterIncome_Growth(benchmark::State& state) {
    RunRegister(state, RealisticBenchLedger(static_cast<int>(state.range(0))), PanelIncomeInput);
}

// The first registration of an income in a fresh run, at 1, 10 and 100 times the realistic
// household: the lists as the start-up's load left them. Each iteration starts the program anew
// (untimed) and times only that one registration.
void BM_FirstRegistration_Growth(benchmark::State& state) {
    const Ledger ledger = RealisticBenchLedger(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<EntryScene>(ledger, PanelIncomeInput);
        if (const char* error = scene->Error()) {
            state.SkipWithError(error);
            break;
        }
        state.ResumeTiming();
        scene->Send(QStringLiteral("3250000"));
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

// An income in the middle of the list loaded with "編集", its amount changed and "更新する" sent.
void BM_UpdateIncome_Large(benchmark::State& state) {
    EntryScene scene(LargeBenchLedger(), PanelIncomeInput);
    if (const char* error = scene.Error()) {
        state.SkipWithError(error);
        return;
    }
    const int row = static_cast<int>(scene.Store().ledger.IncomeList.size() / 2);
    int64_t amount = 1000;
    for (auto _ : state) {
        scene.ClickCell(row, EditColumn);
        scene.Send(QString::number(++amount));
    }
    Label(state, scene);
}

// An income in the middle of the list deleted with "削除" and confirmed.
void BM_DeleteIncome_Large(benchmark::State& state) {
    EntryScene scene(LargeBenchLedger(), PanelIncomeInput);
    if (const char* error = scene.Error()) {
        state.SkipWithError(error);
        return;
    }
    const int row = static_cast<int>(scene.Store().ledger.IncomeList.size() / 2);
    for (auto _ : state) {
        scene.ClickCell(row, DeleteColumn);
        scene.Paint();
    }
    Label(state, scene);
}

BENCHMARK(BM_RegisterAsset_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterIncome_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateIncome_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteIncome_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstRegistration_Growth)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterIncome_Growth)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kinvarlet
