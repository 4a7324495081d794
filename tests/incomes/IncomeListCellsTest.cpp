// What each cell of the income history list reads.
#include "panels/incomes/IncomeListCells.h"

#include "support/EntryTestUtil.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

using entrytest::Income;
using entrytest::U8;

// One income and the text expected in columns 0 to 2. The memo and the two action cells have no
// field here: the memo is taken from the record itself, and the action words are the same in every
// row.
struct IncomeRowCase {
    IncomeRecord record;
    const char* date;
    const char* amount;
    const char* category;
};

// Only 0, 1 and 2 are categories with a name of their own. The rows with -1, 3 and INT32_MIN must
// read the same as 2, so the category has to be range-checked at both ends before it picks a name.
TEST(IncomeListCells, TextsOfEveryCategoryAndAmount) {
    const IncomeRowCase cases[] = {
        {Income(2026, 4, 25, 250000, 0, u"4月分"), "2026/04/25", "￥250,000", "給与"},
        {Income(2026, 4, 20, 30000, 1), "2026/04/20", "￥30,000", "副収入"},
        {Income(2026, 4, 10, 1000, 2), "2026/04/10", "￥1,000", "その他"},
        {Income(2026, 4, 1, 5, -1), "2026/04/01", "￥5", "その他"},
        {Income(2026, 3, 31, 7, 3), "2026/03/31", "￥7", "その他"},
        {Income(2026, 3, 30, 8, INT32_MIN), "2026/03/30", "￥8", "その他"},
        {Income(2026, 3, 1, -250000, 0), "2026/03/01", "￥250,000", "給与"}, // stored negative: no sign
    };
    // The function takes the whole list and a row number, so the records are copied out in the
    // same order and list[i] belongs to cases[i].
    std::vector<IncomeRecord> list;
    for (const IncomeRowCase& c : cases) {
        list.push_back(c.record);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(U8(IncomeListCellText(list, i, 0)), cases[i].date);
        EXPECT_EQ(U8(IncomeListCellText(list, i, 1)), cases[i].amount);
        EXPECT_EQ(U8(IncomeListCellText(list, i, 2)), cases[i].category);
        EXPECT_EQ(IncomeListCellText(list, i, 3), list[i].memo.Str());
        EXPECT_EQ(U8(IncomeListCellText(list, i, 4)), "編集");
        EXPECT_EQ(U8(IncomeListCellText(list, i, 5)), "削除");
    }
}

// The position in this list is the column number used elsewhere: 4 is the edit cell and 5 the
// delete cell.
TEST(IncomeListColumns, HeadingsWidthsAndKinds) {
    using enum ReportColumnKind;
    // The memo's tooltip shows all of it; the action cells are centred and act when pressed.
    entrytest::ExpectColumns(IncomeListColumns, {{"日付", 90, Text},
                                                 {"金額", 110, Text},
                                                 {"区分", 90, Text},
                                                 {"メモ", 160, Memo},
                                                 {"編集", 56, Action},
                                                 {"削除", 56, Action}});
}

} // namespace

} // namespace kinvarlet
