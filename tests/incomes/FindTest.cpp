// Ctrl+F in a history: the rows whose date, amount, category or memo holds what is typed, compared
// after folding (full-width and half-width alike, upper and lower case alike); 編集 and 削除 on a
// row found act on the record that row shows, never on the row at the same place of the whole
// list.
#include "panels/entry/FindBar.h"
#include "panels/incomes/IncomePanel.h"

#include "support/EntryPanelDriver.h"
#include "support/EntryTestUtil.h"
#include "ui/OwnerButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

using entrytest::Income;
using namespace Qt::StringLiterals;

// Newest first, as the list shows them (rows 0-4). The amount of the oldest is 2,023; the memos hold
// half-width katakana, full-width letters and full-width digits.
std::vector<IncomeRecord> Ledger5() {
    return {Income(2024, 3, 24, 250000, 0, u"Bonus"), Income(2023, 11, 5, 70000, 2, u"２０２３年分"),
            Income(2023, 3, 24, 500000, 0, u"ﾎﾞｰﾅｽ 3月"), Income(2023, 3, 10, 12345, 1, u"ＡＢＣ商事"),
            Income(2022, 12, 1, 2023, 2)};
}

class FindTest : public EntryPanelTest<IncomePanel> {
protected:
    void SetUp() override {
        EntryPanelTest<IncomePanel>::SetUp();
        env.pc.store.ledger.IncomeList = Ledger5();
        ASSERT_TRUE(SaveIncomes(env.pc.store));
        panel.RefreshIncomeList();
    }
    FindBar* Bar() { return panel.findChild<FindBar*>(u"findBar"_s); }
    QLineEdit* Field() { return panel.findChild<QLineEdit*>(u"findField"_s); }
    QString Count() { return panel.findChild<QLabel*>(u"findCount"_s)->text(); }
    void PressIn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(widget, key, modifiers);
    }
    // Typed into the find field, one key press per character.
    void Type(const QString& text) {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, Field(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void Find(const QString& query) {
        if (!panel.FindOpen()) {
            panel.OpenFind();
        }
        Field()->setText(query);
    }
    // The amounts of the rows the list shows, top down.
    std::vector<int64_t> ShownAmounts() {
        std::vector<int64_t> amounts;
        for (int row = 0; row < ui.Rows(); ++row) {
            QString text = ui.Cell(row, 1);
            text.remove(u'￥').remove(u',');
            amounts.push_back(text.toLongLong());
        }
        return amounts;
    }
    // The row picked in the list, -1 for none.
    int PickedRow() {
        const QModelIndexList rows = ui.List()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().row() : -1;
    }
    std::vector<IncomeRecord>& Incomes() { return env.pc.store.ledger.IncomeList; }
};

struct MatchCase {
    const char* name;
    const char16_t* query;
    std::vector<int64_t> shown;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class FindMatchTest : public FindTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(FindMatchTest, ShowsTheRowsHoldingEveryWord) {
    Find(QString::fromUtf16(GetParam().query));
    EXPECT_EQ(ShownAmounts(), GetParam().shown);
    EXPECT_EQ(Count(), FindCountText(GetParam().shown.size(), 5));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FindMatchTest,
    ::testing::Values(
        // The date as shown, whole or in part; the amount 2,023 holds 2023 once its comma goes.
        MatchCase{"Year", u"2023", {70000, 500000, 12345, 2023}},
        MatchCase{"YearAndMonth", u"2023/03", {500000, 12345}},
        MatchCase{"FullWidthDigits", u"２０２３／０３", {500000, 12345}},
        MatchCase{"WholeDate", u"2024/03/24", {250000}},
        // The amount with or without its separators and its yen sign, full-width or not.
        MatchCase{"AmountGrouped", u"250,000", {250000}},
        MatchCase{"AmountDigits", u"250000", {250000}},
        MatchCase{"AmountWithYen", u"￥250000", {250000}},
        MatchCase{"AmountWithHalfWidthYen", u"\u00A5250,000", {250000}},
        MatchCase{"PartOfAnAmount", u"345", {12345}},
        // The category's name.
        MatchCase{"Category", u"給与", {250000, 500000}},
        MatchCase{"OtherCategory", u"その他", {70000, 2023}},
        // The memo, folded: half-width kana, full-width letters, case.
        MatchCase{"FullWidthKanaFindsHalfWidth", u"ボーナス", {500000}},
        MatchCase{"HalfWidthKanaFindsItself", u"ﾎﾞｰﾅｽ", {500000}},
        MatchCase{"HalfWidthLettersFindFullWidth", u"abc", {12345}},
        MatchCase{"CaseFolded", u"BONUS", {250000}},
        MatchCase{"FullWidthDigitsInAMemo", u"2023年", {70000}},
        // Every word, anywhere in the row; never across two fields.
        MatchCase{"EveryWord", u"給与 2023", {500000}},
        MatchCase{"FullWidthSpaceSeparates", u"給与\u30002024", {250000}},
        MatchCase{"NotAcrossFields", u"24￥", {}},
        MatchCase{"Nothing", u"zzz", {}},
        MatchCase{"BlankShowsAll", u"  ", {250000, 70000, 500000, 12345, 2023}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindCountText, GroupsTheDigits) {
    EXPECT_EQ(FindCountText(12, 3640), u"12 / 3,640 件"_s);
    EXPECT_EQ(FindCountText(0, 0), u"0 / 0 件"_s);
    EXPECT_EQ(FindCountText(100000, 100000), u"100,000 / 100,000 件"_s);
}

// The fault to catch: the filtered row's index used on the whole list.
TEST_F(FindTest, EditAndDeleteActOnTheRecordTheRowShows) {
    Find(u"2023/03"_s); // rows 0 and 1 show records 2 and 3 of the list
    ASSERT_EQ(ShownAmounts(), (std::vector<int64_t>{500000, 12345}));

    ui.ClickCell(0, 4); // 編集
    EXPECT_EQ(panel.EditIndex(), 2);
    EXPECT_EQ(ui.Amount()->text(), u"500000"_s);
    EXPECT_EQ(ui.DateText(), u"2023/03/24"_s);
    ui.Amount()->setText(u"500001"_s);
    ui.Click(ui.Register());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().text, u"2023/03/24 の収入を更新しますか？"_s);
    EXPECT_EQ(Incomes()[2], Income(2023, 3, 24, 500001, 0, u"ﾎﾞｰﾅｽ 3月"));
    EXPECT_EQ(Incomes()[0], Ledger5()[0]) << "the row at the same place of the whole list is untouched";
    // The change keeps the find.
    EXPECT_TRUE(panel.FindOpen());
    EXPECT_EQ(ShownAmounts(), (std::vector<int64_t>{500001, 12345}));

    ui.ClickCell(1, 5); // 削除
    EXPECT_EQ(Messages().back().text, u"2023/03/10 の収入を削除しますか？"_s);
    const std::vector<IncomeRecord> expected{Ledger5()[0], Ledger5()[1], Income(2023, 3, 24, 500001, 0, u"ﾎﾞｰﾅｽ 3月"),
                                             Ledger5()[4]};
    EXPECT_EQ(Incomes(), expected);
    EXPECT_EQ(env.StoredIncomes(), expected);
    EXPECT_EQ(ShownAmounts(), (std::vector<int64_t>{500001}));
    EXPECT_EQ(Count(), u"1 / 4 件"_s);
}

// Down or Return moves into the rows found; Escape closes the bar, shows the whole list, and keeps
// the row picked there (or, with none picked, the row picked before the find).
TEST_F(FindTest, KeysMoveIntoTheRowsAndEscapeRestoresTheList) {
    ui.List()->selectRow(4);
    ASSERT_EQ(PickedRow(), 4);
    panel.OpenFind();
    ASSERT_TRUE(panel.FindOpen());
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_EQ(panel.focusWidget(), Field());
    Type(u"zzz"_s);
    EXPECT_EQ(ui.Rows(), 0);
    PressIn(Field(), Qt::Key_Escape);
    EXPECT_FALSE(panel.FindOpen());
    EXPECT_EQ(ui.Rows(), 5);
    EXPECT_EQ(PickedRow(), 4) << "the row picked before the find";
    EXPECT_EQ(ui.List()->geometry(), ToQRect(panel.Layout().historyList)) << "the list has its place back";

    panel.OpenFind();
    EXPECT_TRUE(Field()->text().isEmpty());
    Type(u"給与"_s);
    PressIn(Field(), Qt::Key_Down);
    EXPECT_EQ(panel.focusWidget(), ui.List());
    EXPECT_EQ(PickedRow(), 0);
    PressIn(ui.List(), Qt::Key_Down);
    EXPECT_EQ(PickedRow(), 1); // the 2023/03/24 income, row 2 of the whole list
    PressIn(ui.List(), Qt::Key_Escape);
    EXPECT_FALSE(panel.FindOpen());
    EXPECT_EQ(PickedRow(), 2) << "the row picked among those found";
    EXPECT_EQ(panel.focusWidget(), ui.List());

    panel.OpenFind();
    Type(u"ABC"_s);
    PressIn(Field(), Qt::Key_Return);
    EXPECT_EQ(panel.focusWidget(), ui.List());
    EXPECT_EQ(PickedRow(), 0);
}

// While the list is searched, the bar sits at the bottom of the history card and the list ends
// above it; an edit in progress keeps Escape for the bar while the bar has the focus.
TEST_F(FindTest, BarTakesTheBottomOfTheListsPlace) {
    const QRect list = ToQRect(panel.Layout().historyList);
    ui.ClickCell(1, 4);
    ASSERT_EQ(panel.EditIndex(), 1);
    panel.OpenFind();
    EXPECT_TRUE(Field()->isClearButtonEnabled()) << "the field clears with one click";
    EXPECT_EQ(Bar()->geometry(), QRect(list.left(), list.bottom() + 1 - FindBar::Height, list.width(), FindBar::Height));
    EXPECT_EQ(ui.List()->geometry().bottom() + 1, Bar()->geometry().top());
    PressIn(Field(), Qt::Key_Escape);
    EXPECT_FALSE(panel.FindOpen());
    EXPECT_EQ(panel.EditIndex(), 1) << "the edit goes on";
}

} // namespace

} // namespace kinvarlet
