// The 年間集計 tab: its button in the row, its list of years (the worked example's every cell, tone
// and tooltip), how the list follows the ledger and the keyboard, and what the four chart tabs
// still look like beside it.

#include "panels/graph/GraphPanel.h"
#include "panels/graph/GraphTabButton.h"
#include "panels/graph/YearList.h"
#include "support/TestApp.h"
#include "support/WidgetTestUtil.h"
#include "support/YearLedger.h"
#include "tools/shot/TextRecorder.h"
#include "ui/ControlName.h"
#include "ui/OwnerButton.h"
#include "ui/ReportList.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// Checks the yearly list against one table of expected cells and one of tooltips, first on the
// rows object alone, then through the model of a whole GraphPanel. Between the two, hand-made
// summaries go straight to the cell functions for cases the worked example lacks. The fixture puts
// the worked ledger and its fixed day into the context before it builds the panel. Tests that
// change the ledger afterwards refresh the panel before they read the list again. The rest
// compares geometry, recorded texts and rendered pixels, so those numbers hold for the fixture's
// panel size of 860 by 680.
struct Cell {
    QString text;
    // Empty means the cell has no tone, and then the model must return no colour for it.
    std::optional<Tone> tone;
};

// The worked example (support/YearLedger.h) as the list shows it, newest year first.
const std::vector<std::vector<Cell>>& WorkedRows() {
    // Row order matters: the tests index this table and the tooltips with the same row number. For
    // 2025 the incomes 310,000 + 40,000 + 5,000 make 355,000; less the asset change of 450,000
    // that leaves a spending of −95,000, and 450,000 / 355,000 gives the rate of 126.8%.
    static const std::vector<std::vector<Cell>> rows{
        {{u"2026"_s, {}}, {u"￥320,000"_s, {}}, {u"￥0"_s, {}}, {u"￥0"_s, {}}, {u"￥320,000"_s, {}},
         {u"―"_s, {}}, {u"―"_s, {}}, {u"―"_s, {}}},
        {{u"2025（6/30まで）"_s, {}}, {u"￥310,000"_s, {}}, {u"￥40,000"_s, {}}, {u"￥5,000"_s, {}},
         {u"￥355,000"_s, {}}, {u"▲ +￥450,000"_s, Tone::Rise}, {u"−￥95,000"_s, Tone::Rise}, {u"126.8%"_s, {}}},
        {{u"2024"_s, {}}, {u"￥1,000,000"_s, {}}, {u"￥50,000"_s, {}}, {u"￥12,345"_s, {}}, {u"￥1,062,345"_s, {}},
         {u"▲ +￥975,000"_s, Tone::Rise}, {u"￥87,345"_s, {}}, {u"91.8%"_s, {}}},
        {{u"2023"_s, {}}, {u"￥300,000"_s, {}}, {u"￥0"_s, {}}, {u"￥0"_s, {}}, {u"￥300,000"_s, {}},
         {u"―"_s, {}}, {u"―"_s, {}}, {u"―"_s, {}}},
    };
    return rows;
}

// Each row's tooltip, in the words of the monthly bars' tooltips.
const std::vector<QString>& WorkedToolTips() {
    // Neighbouring years share a boundary, so its total must read the same in both tips: 2,050,000
    // on 2025/01/01 ends 2024 and starts 2025. The changes in the cells follow from these totals,
    // as 2,050,000 − 1,075,000 = 975,000 for 2024.
    static const std::vector<QString> tips{
        u"2026年の支出（概算）: 推定できません\n"
        "2026/01/01 の総資産は推定できません（2025/06/30 の最後の入力より後）\n"
        "2027/01/01 の総資産は推定できません（2025/06/30 の最後の入力より後）"_s,
        u"2025年の支出（概算）: −￥95,000\n"
        "収入 ￥355,000 − 資産の増加 ￥450,000\n"
        "2025/06/30（最新の入力）までの集計\n"
        "2025/01/01 の総資産 ￥2,050,000（前後の入力から推定: 2024/12/27 と 2025/01/06、最も近い入力まで 5日）\n"
        "2025/06/30 の総資産 ￥2,500,000（2025/06/30 の入力そのもの）"_s,
        u"2024年の支出（概算）: ￥87,345\n"
        "収入 ￥1,062,345 − 資産の増加 ￥975,000\n"
        "2024/01/01 の総資産 ￥1,075,000（前後の入力から推定: 2023/12/02 と 2024/01/11、最も近い入力まで 10日）\n"
        "2025/01/01 の総資産 ￥2,050,000（前後の入力から推定: 2024/12/27 と 2025/01/06、最も近い入力まで 5日）"_s,
        u"2023年の支出（概算）: 推定できません\n"
        "2023/01/01 の総資産は推定できません（2023/12/02 の最初の入力より前）\n"
        "2024/01/01 の総資産 ￥1,075,000（前後の入力から推定: 2023/12/02 と 2024/01/11、最も近い入力まで 10日）"_s,
    };
    return tips;
}

TEST(YearListRowsTest, WorkedExampleEveryCell) {
    const Ledger ledger = WorkedYearLedger();
    YearListRows rows(ledger);
    rows.Refresh(WorkedYearToday);
    // Stops the test on a wrong count, since the loop below indexes both expected tables by the
    // list's own row number.
    ASSERT_EQ(rows.RowCount(), WorkedRows().size());
    for (size_t r = 0; r < rows.RowCount(); ++r) {
        for (int c = 0; c < static_cast<int>(YearListColumns.size()); ++c) {
            const Cell& want = WorkedRows()[r][static_cast<size_t>(c)];
            EXPECT_EQ(QString::fromStdU16String(rows.CellText(r, c)), want.text) << "row " << r << " column " << c;
            EXPECT_EQ(rows.CellTone(r, c), want.tone) << "row " << r << " column " << c;
        }
        EXPECT_EQ(QString::fromStdU16String(rows.RowToolTip(r)), WorkedToolTips()[r]) << "row " << r;
    }
}

// A falling year, a year at no change, and one whose spending exceeds its income.
TEST(YearListRowsTest, FallsAndNoChange) {
    // The rate is the change over the income: −45 of 1,000 gives −4.5%. With an income of 0 there
    // is nothing to divide by and a dash is expected, whichever way the change goes.
    struct Case {
        int64_t change;
        int64_t income;
        QString changeText;
        std::optional<Tone> changeTone;
        QString spending;
        std::optional<Tone> spendingTone;
        QString rate;
    };
    const Case cases[] = {
        {-45, 1000, u"▼ −￥45"_s, Tone::Fall, u"￥1,045"_s, {}, u"−4.5%"_s},
        {0, 1000, u"±0"_s, {}, u"￥1,000"_s, {}, u"0.0%"_s},
        {-1, 0, u"▼ −￥1"_s, Tone::Fall, u"￥1"_s, {}, u"―"_s},
        {-1, 100000, u"▼ −￥1"_s, Tone::Fall, u"￥100,001"_s, {}, u"0.0%"_s}, // no sign on 0.0
        {5000, 0, u"▲ +￥5,000"_s, Tone::Rise, u"−￥5,000"_s, Tone::Rise, u"―"_s},
    };
    for (const Case& c : cases) {
        // Spending is worked out here, as 1,000 − (−45) = 1,045 in the first case, so these cases
        // test how a summary is shown and not how it is computed from a ledger.
        const YearSummary y{.year = 2024, .isComputable = true, .assetChange = c.change,
                            .incomeTotal = c.income, .spending = c.income - c.change};
        EXPECT_EQ(QString::fromStdU16String(YearCellText(y, YearChangeColumn)), c.changeText);
        EXPECT_EQ(YearCellTone(y, YearChangeColumn), c.changeTone) << c.changeText.toStdString();
        EXPECT_EQ(QString::fromStdU16String(YearCellText(y, YearSpendingColumn)), c.spending);
        EXPECT_EQ(YearCellTone(y, YearSpendingColumn), c.spendingTone) << c.spending.toStdString();
        EXPECT_EQ(QString::fromStdU16String(YearCellText(y, SavingRateColumn)), c.rate);
    }
}

// A panel on the worked ledger that stays hidden unless a test shows it; its children are found by
// control id, as the panel keeps them private to the tests.
class YearTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc.store.ledger = WorkedYearLedger();
        pc.clock.Set(WorkedYearToday);
        panel = std::make_unique<GraphPanel>(pc.context, nullptr);
        panel->resize(860, 680);
        // Qt holds back the resize event of a hidden widget until it is shown, so the children are
        // placed by an explicit call.
        panel->LayoutChildren();
    }
    template <typename T> T* Find(int id) {
        T* child = panel->findChild<T*>(ControlName(id));
        // A fatal ASSERT can't be used in a function that returns a value, so a missing child is
        // recorded as a failure with its id and null is still returned.
        EXPECT_NE(child, nullptr) << id;
        return child;
    }
    GraphTabButton* YearTab() { return Find<GraphTabButton>(IdYearTabButton); }
    ReportList* List() { return Find<ReportList>(IdYearList); }
    OwnerButton* CsvButton() { return Find<OwnerButton>(IdMonthlyCsvButton); }
    QVariant Data(int row, int column, int role) { return List()->model()->data(List()->model()->index(row, column), role); }

    PanelContext pc;
    // Declared after the context it was built on, so that it is destroyed first.
    std::unique_ptr<GraphPanel> panel;
};

TEST_F(YearTabTest, AFifthTabRightOfTheFourWithItsOwnPage) {
    GraphTabButton* tab = YearTab();
    EXPECT_EQ(tab->text(), u"年間集計"_s);
    EXPECT_EQ(tab->geometry(), QRect(504, 54, 120, 28));
    EXPECT_FALSE(tab->IsActive());
    // Asks whether the list would show if the panel did. The panel is never shown in this test, so
    // plain isVisible() would be false for every child, before and after the click.
    EXPECT_FALSE(List()->isVisibleTo(panel.get()));
    EXPECT_FALSE(CsvButton()->isVisibleTo(panel.get()));

    QTest::mouseClick(tab, Qt::LeftButton);
    EXPECT_EQ(panel->CurrentTab(), GraphTab::YearSummary);
    EXPECT_TRUE(tab->IsActive());
    EXPECT_TRUE(List()->isVisibleTo(panel.get()));
    EXPECT_TRUE(CsvButton()->isVisibleTo(panel.get()));
    for (int i = 0; i < 4; ++i) {
        // The ids of the four combos, and of the four charts, run on from the first, so the index
        // is simply added.
        EXPECT_FALSE(Find<QComboBox>(IdGraphPeriodCombo0 + i)->isVisibleTo(panel.get())) << i;
        EXPECT_FALSE(Find<QWidget>(IdGraphChart0 + i)->isVisibleTo(panel.get())) << i;
    }
    // The card from under the tabs to the panel's bottom margin; the button under the list at the
    // right, as wide as its caption needs, in the history lists' export style.
    const int buttonWidth = CsvButton()->sizeHint().width();
    EXPECT_EQ(CsvButton()->text(), u"月次 CSV 出力"_s);
    EXPECT_EQ(CsvButton()->Style(), ButtonStyle::Secondary);
    EXPECT_EQ(CsvButton()->geometry(), QRect(820 - buttonWidth, 616, buttonWidth, 24));
    // The list spans x = 40 to 820, leaving 40 px on either side of the 860 px panel. It ends at
    // 106 + 502 = 608, 8 px above the button, whose own bottom at 640 is 40 px above the panel's.
    EXPECT_EQ(List()->geometry(), QRect(40, 106, 780, 502));

    QHeaderView* header = List()->horizontalHeader();
    const QString headers[] = {u"年"_s, u"給与"_s, u"副収入"_s, u"その他"_s, u"収入計"_s,
                               u"資産増減"_s, u"支出（概算）"_s, u"貯蓄率"_s};
    // Fatal, because the loop below reads a header text and a section size for each of the eight
    // columns.
    ASSERT_EQ(List()->model()->columnCount(), 8);
    int widths = 0;
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(List()->model()->headerData(c, Qt::Horizontal), headers[c]);
        widths += header->sectionSize(c);
    }
    // Every column in view at the default size, inside the list's 2-px edges.
    EXPECT_LE(widths, 780 - 4);
}

TEST_F(YearTabTest, TheListShowsTheWorkedExample) {
    panel->SelectTab(GraphTab::YearSummary);
    ASSERT_EQ(List()->model()->rowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 8; ++c) {
            const Cell& want = WorkedRows()[static_cast<size_t>(r)][static_cast<size_t>(c)];
            EXPECT_EQ(Data(r, c, Qt::DisplayRole).toString(), want.text) << r << " " << c;
            const QVariant colour = Data(r, c, Qt::ForegroundRole);
            if (want.tone) {
                EXPECT_EQ(colour.value<QColor>(), ToneColor(*want.tone)) << r << " " << c;
            } else {
                // An invalid value leaves the text in the view's own colour; returning some
                // default colour instead would fail here.
                EXPECT_FALSE(colour.isValid()) << r << " " << c;
            }
            // The tooltip belongs to the year, so it must be the same over every column of the
            // row.
            EXPECT_EQ(Data(r, c, Qt::ToolTipRole).toString(), WorkedToolTips()[static_cast<size_t>(r)]);
            const auto align = Data(r, c, Qt::TextAlignmentRole).value<Qt::Alignment>();
            // The mask drops the vertical flag, which is not under test: the year stands left, the
            // figures right.
            EXPECT_EQ(align & Qt::AlignHorizontal_Mask, c == 0 ? Qt::AlignLeft : Qt::AlignRight) << c;
        }
    }
    // What the user sees painted: the current year's mark and the note beside the button.
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    const QList<RecordedText> texts = RecordTexts(*panel);
    EXPECT_EQ(FindTexts(texts, u"2025（6/30まで）"_s).size(), 1);
    for (const RecordedText& t : texts) {
        // Text that doesn't fit its cell is elided with this character, so a column too narrow for
        // its content shows up here.
        EXPECT_FALSE(t.text.endsWith(u'…')) << "cut: " << t.text.toStdString();
    }
    const QList<RecordedText> note = FindTexts(texts, u"※ 年初→年末の補間値ベース。最新年は最終資産入力日まで。"_s);
    ASSERT_EQ(note.size(), 1);
    EXPECT_EQ(note[0].topLeft.x(), 40);
    EXPECT_EQ(note[0].color, QColor(136, 136, 136));
}

TEST_F(YearTabTest, TheListFollowsTheLedgerWhereItWasScrolled) {
    // Sixty years of a yearly income: more rows than the list shows.
    for (int year = 1960; year < 2020; ++year) {
        InsertIncomeSorted(pc.store.ledger, Income(year, 6, 1, 1000 + year, 1));
    }
    panel->RefreshGraphPanel();
    panel->SelectTab(GraphTab::YearSummary);
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    // Years without any record get a row too: 2020 to 2022 have none, yet the list runs unbroken
    // from 1960 to 2026, 67 rows.
    ASSERT_EQ(List()->model()->rowCount(), 2026 - 1960 + 1);
    QScrollBar* bar = List()->verticalScrollBar();
    // Makes sure the value set next is not clamped, or the later check for 20 would prove nothing.
    ASSERT_GT(bar->maximum(), 20);
    bar->setValue(20);

    InsertIncomeSorted(pc.store.ledger, Income(2024, 2, 1, 1, 2));
    // Connects the context's hook to this panel, so that the refresh goes the way it does when
    // other code asks for it through the context.
    pc.context.refreshers.graphPanel = [this] { panel->RefreshGraphPanel(); };
    pc.context.refreshers.RefreshGraphPanel();
    EXPECT_EQ(bar->value(), 20);
    // Row 2 is 2024, after 2026 and 2025. The added ￥1 raises its other income from 12,345 to
    // 12,346 and, as the assets are unchanged, its spending by the same ￥1.
    EXPECT_EQ(Data(2, OtherIncomeColumn, Qt::DisplayRole).toString(), u"￥12,346"_s);
    EXPECT_EQ(Data(2, YearSpendingColumn, Qt::DisplayRole).toString(), u"￥87,346"_s);
}

// The list is built when its tab shows: the first time, and after changes made while another tab
// or panel showed, it holds what a panel built afresh on the ledger holds.
TEST_F(YearTabTest, TheListShownAgainHoldsTheLedgerChangedMeanwhile) {
    // Flattens a list into texts and tooltips, row by row, so that one comparison covers both.
    const auto cells = [](ReportList& list) {
        QStringList all;
        const QAbstractItemModel& model = *list.model();
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < model.columnCount(); ++c) {
                all << model.data(model.index(r, c)).toString() << model.data(model.index(r, c), Qt::ToolTipRole).toString();
            }
        }
        return all;
    };
    panel->SelectTab(GraphTab::YearSummary);
    // Makes sure the list has been filled once, so that showing it again below has old rows to
    // replace.
    ASSERT_EQ(List()->model()->rowCount(), 4);
    panel->SelectTab(GraphTab::AssetTrend);
    InsertIncomeSorted(pc.store.ledger, Income(2024, 2, 1, 1, 2));
    InsertIncomeSorted(pc.store.ledger, Income(2019, 3, 1, 500, 0)); // a year before the first
    // The refresh comes while a chart tab shows, so the list is hidden when it is told of the
    // change.
    panel->RefreshGraphPanel();
    panel->SelectTab(GraphTab::YearSummary);

    GraphPanel fresh(pc.context, nullptr);
    fresh.SelectTab(GraphTab::YearSummary);
    auto* freshList = fresh.findChild<ReportList*>(ControlName(IdYearList));
    ASSERT_NE(freshList, nullptr);
    ASSERT_EQ(List()->model()->rowCount(), 2026 - 2019 + 1);
    EXPECT_EQ(cells(*List()), cells(*freshList));
}

// The four chart tabs look as before but for the new button, which covers the rule where it stands.
TEST_F(YearTabTest, TheChartTabsChangeOnlyInTheTabRow) {
    const QRect button(504, 54, 120, 28);
    for (const GraphTab tab : ChartTabs) {
        panel->SelectTab(tab);
        const QImage with = RenderWidget(*panel);
        // Rendering with and without the button isolates what it paints; it is shown again before
        // the next tab is rendered.
        YearTab()->hide();
        const QImage without = RenderWidget(*panel);
        YearTab()->show();
        ASSERT_EQ(with.size(), without.size());
        int changed = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    ++changed;
                    EXPECT_TRUE(button.contains(x, y)) << x << "," << y << " on tab " << TabIndex(tab);
                }
            }
        }
        // Without this the loop above would pass even if hiding the button changed no pixel at
        // all.
        EXPECT_GT(changed, 0) << "the caption is drawn";
        // The rule now shows from x = 624: the button's background over rows 80 and 81 before it.
        EXPECT_EQ(PixelAt(with, 623, 80), QColor(244, 244, 244));
        EXPECT_EQ(PixelAt(with, 624, 80), QColor(204, 204, 204));
        EXPECT_EQ(PixelAt(without, 504, 80), QColor(204, 204, 204));
    }
    panel->SelectTab(GraphTab::YearSummary);
    const QImage active = RenderWidget(*panel);
    // On its own page the button paints both rule rows dark across its full width, x = 504 to 623,
    // and the plain rule goes on at 624.
    EXPECT_EQ(PixelAt(active, 504, 81), QColor(51, 51, 51));
    EXPECT_EQ(PixelAt(active, 623, 80), QColor(51, 51, 51));
    EXPECT_EQ(PixelAt(active, 624, 80), QColor(204, 204, 204));
}

} // namespace

} // namespace kinvarlet
