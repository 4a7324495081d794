// The 年間集計 tab over the large ledger (20,000 snapshots and 100,000 incomes over 100 years, so
// 1,200 months and 100 rows; a bench clock in 2050): the list refreshed as after every change of
// the ledger, and the monthly CSV written as its button writes it.

#include "BenchApp.h"
#include "panels/graph/GraphPanel.h"
#include "store/DataStore.h"
#include "ui/AppContext.h"
#include "ui/ControlName.h"
#include "ui/OwnerButton.h"
#include "ui/ReportList.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace kinvarlet {

namespace {

// The save dialog answered with one file, every message with its first button.
class SaveTo : public AnswerFirst {
public:
    explicit SaveTo(QString path) : path_(std::move(path)) {}
    std::optional<QString> SaveFileName(const FileDialogRequest&) override { return path_; }
    bool Failed() const { return failed_; }
    MessageAnswer Message(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override {
        failed_ = failed_ || icon != MessageIcon::Information;
        return AnswerFirst::Message(owner, caption, text, icon, buttons);
    }

private:
    QString path_;
    bool failed_ = false;
};

// The graph panel shown on its year tab over the large ledger.
class YearScene {
public:
    explicit YearScene(Dialogs& dialogs) : context_{store_, dialogs, clock_, CreateFonts(), {}} {
        store_.ledger = LargeBenchLedger();
        panel_ = std::make_unique<GraphPanel>(context_, nullptr);
        panel_->resize(860, 680);
        panel_->LayoutChildren();
        panel_->SelectTab(GraphTab::YearSummary);
        panel_->show();
        QApplication::processEvents();
    }
    GraphPanel& Panel() { return *panel_; }

private:
    DataStore store_;
    BenchClock clock_;
    AppContext context_;
    std::unique_ptr<GraphPanel> panel_;
};

// RefreshGraphPanel as every change of the ledger calls it, with the year list shown: the walk over
// the months and the years, the model reset and the view's layout of its rows (the panel and the
// hidden charts are only marked for a later paint).
void BM_RefreshYearList_Large(benchmark::State& state) {
    AnswerFirst dialogs;
    YearScene scene(dialogs);
    for (auto _ : state) {
        scene.Panel().RefreshGraphPanel();
        scene.Panel().YearList()->doItemsLayout();
    }
    state.counters["years"] = static_cast<double>(scene.Panel().YearRows().Years().size());
}
BENCHMARK(BM_RefreshYearList_Large)->Unit(benchmark::kMillisecond);

// The same, then the whole panel painted at once as the user sees it: the header, the five tabs,
// the card and the 21 rows in view.
void BM_RefreshAndPaintYearList_Large(benchmark::State& state) {
    AnswerFirst dialogs;
    YearScene scene(dialogs);
    for (auto _ : state) {
        scene.Panel().RefreshGraphPanel();
        LayOutAndPaint(scene.Panel());
    }
}
BENCHMARK(BM_RefreshAndPaintYearList_Large)->Unit(benchmark::kMillisecond);

// A click on 月次 CSV 出力 with the file chosen at once: the months built afresh (the list with
// them), then every month written in code page 932 and the result told.
void BM_ExportMonthlyCsv_Large(benchmark::State& state) {
    BenchTempDir dir;
    SaveTo dialogs(QString::fromStdString((dir.Path() / "monthly_estimates.csv").string()));
    YearScene scene(dialogs);
    auto* button = scene.Panel().findChild<OwnerButton*>(ControlName(IdMonthlyCsvButton));
    if (dir.Path().empty() || button == nullptr) {
        state.SkipWithError("no folder or no button");
        return;
    }
    for (auto _ : state) {
        button->click();
    }
    if (dialogs.Failed()) {
        state.SkipWithError("the export failed");
    }
    state.counters["months"] = static_cast<double>(scene.Panel().YearRows().Months().months.size());
}
BENCHMARK(BM_ExportMonthlyCsv_Large)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kinvarlet
