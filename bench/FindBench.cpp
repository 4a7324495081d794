// Finding in a history list: each keystroke in the find bar filters the rows through the folded
// texts (one comparison per row, one model reset), then the list is laid out and painted, as the
// user waits for it; and what a change costs while a find is open (every row's text folded again).
#include "BenchApp.h"

#include "panels/incomes/IncomePanel.h"
#include "store/DataStore.h"
#include "ui/AppContext.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace kinvarlet {

namespace {

// The benchmark ledger's incomes with memos as households write them: Japanese, with full-width
// and half-width letters and digits, some empty.
Ledger IncomesWithMemos(size_t incomes) {
    static const std::array<std::u16string, 6> memos{u"", u"賞与", u"業務委託 ＡＢＣ商事", u"ﾎﾞｰﾅｽ（冬）",
                                                     u"給料日 3月分", u"フリマアプリ売上 Item-42"};
    Ledger ledger = MakeBenchLedger(0, incomes);
    for (size_t i = 0; i < ledger.IncomeList.size(); ++i) {
        ledger.IncomeList[i].memo.Assign(memos[i % memos.size()]);
    }
    return ledger;
}

// The income panel on its own, shown with range(0) incomes.
class FindScene {
public:
    explicit FindScene(size_t incomes) : context_{store_, dialogs_, clock_, CreateFonts(), {}} {
        store_.ledger = IncomesWithMemos(incomes);
        panel_ = std::make_unique<IncomePanel>(context_, nullptr);
        panel_->resize(860, 680);
        panel_->LayoutChildren();
        panel_->show();
        QApplication::processEvents();
        panel_->OpenFind();
        field_ = panel_->findChild<QLineEdit*>(QStringLiteral("findField"));
    }
    IncomePanel& Panel() { return *panel_; }
    QLineEdit& Field() { return *field_; }

private:
    DataStore store_;
    AnswerFirst dialogs_;
    BenchClock clock_;
    AppContext context_;
    std::unique_ptr<IncomePanel> panel_;
    QLineEdit* field_ = nullptr;
};

// One keystroke in the find bar: the query grows by a character (or, after the last, starts
// again); the rows found are shown and painted. The texts were folded once, by the first query.
void BM_FindKeystroke(benchmark::State& state) {
    static const std::array<QString, 8> keystrokes{
        QStringLiteral("2"),      QStringLiteral("20"),      QStringLiteral("202"),     QStringLiteral("2023"),
        QStringLiteral("2023/"), QStringLiteral("2023/0"), QStringLiteral("2023/03"), QStringLiteral("ﾎﾞｰﾅｽ")};
    FindScene scene(static_cast<size_t>(state.range(0)));
    scene.Field().setText(QStringLiteral("x")); // the first find folds every row's text
    size_t next = 0;
    for (auto _ : state) {
        scene.Field().setText(keystrokes[next++ % keystrokes.size()]);
        LayOutAndPaint(scene.Panel());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FindKeystroke)->ArgName("incomes")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The list read again while a find is open (after every change, and the first query after the
// bar opens): every row's text formatted and folded, then filtered, laid out and painted.
void BM_RefreshWhileFinding(benchmark::State& state) {
    FindScene scene(static_cast<size_t>(state.range(0)));
    scene.Field().setText(QStringLiteral("2023/03"));
    for (auto _ : state) {
        scene.Panel().RefreshIncomeList();
        LayOutAndPaint(scene.Panel());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshWhileFinding)->ArgName("incomes")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kinvarlet
