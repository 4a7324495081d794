// What each cell of the asset history list reads and in which colour.
#include "panels/assets/AssetListCells.h"

#include "support/EntryTestUtil.h"
#include "support/TonePrinting.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

using entrytest::Asset;
using entrytest::U8;

// What one list row should show. The two action cells have no field here, because their text is
// the same in each row.
struct Row {
    const char* date;
    const char* total;
    const char* change;
    const char* memo;
    std::optional<Tone> changeTone;
};

// Reads every cell through the functions under test. The size check has to be fatal, because rows
// is indexed by positions in list.
void ExpectRows(const std::vector<AssetRecord>& list, const std::vector<Row>& rows) {
    ASSERT_EQ(list.size(), rows.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // Adds the row number to failures inside the loop, which would otherwise all point at the
        // same lines.
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(U8(AssetListCellText(list, i, 0)), rows[i].date);
        EXPECT_EQ(U8(AssetListCellText(list, i, 1)), rows[i].total);
        EXPECT_EQ(U8(AssetListCellText(list, i, 2)), rows[i].change);
        EXPECT_EQ(U8(AssetListCellText(list, i, 3)), rows[i].memo);
        EXPECT_EQ(U8(AssetListCellText(list, i, 4)), "編集");
        EXPECT_EQ(U8(AssetListCellText(list, i, 5)), "削除");
        EXPECT_EQ(AssetListCellTone(list, i, 2), rows[i].changeTone);
        // Only the change in column 2 may be coloured, so the other five columns must report no
        // tone at all.
        for (const int other : {0, 1, 3, 4, 5}) {
            EXPECT_EQ(AssetListCellTone(list, i, other), std::nullopt) << "column " << other;
        }
    }
}

// Short names for the tables below: a rise shows in green, a fall in red.
const Tone Green = Tone::Rise;
const Tone Red = Tone::Fall;

// The list is newest first, so a change is the row's total less the next row's: 3,335,000 −
// 3,250,000 = +85,000. Equal totals give ±0 without a tone, and the last row has nothing to
// compare with.
TEST(AssetListCells, ChangesAgainstTheRowBelow) {
    ExpectRows(
        {Asset(2026, 4, 3, 3335000, u"ボーナス"), Asset(2026, 4, 3, 3250000), Asset(2026, 3, 1, 3335000),
         Asset(2026, 2, 1, 3335000), Asset(2026, 1, 9, 1000)},
        {
            {"2026/04/03", "￥3,335,000", "▲ +￥85,000", "ボーナス", Green}, // same date, still the row below
            {"2026/04/03", "￥3,250,000", "▼ −￥85,000", "", Red},
            {"2026/03/01", "￥3,335,000", "±0", "", std::nullopt},
            {"2026/02/01", "￥3,335,000", "▲ +￥3,334,000", "", Green},
            {"2026/01/09", "￥1,000", "−（初回）", "", std::nullopt},
        });
}

TEST(AssetListCells, SingleRecordIsTheFirst) {
    ExpectRows({Asset(2026, 4, 3, 0)}, {{"2026/04/03", "￥0", "−（初回）", "", std::nullopt}});
}

// The first change is −123,456 − 1,000 = −124,456, the second 1,000 + 1,000,000 = 1,001,000. A
// total puts a hyphen after the yen sign, while a change puts its sign before it.
TEST(AssetListCells, NegativeTotalsShowTheirSignOnlyInTheTotal) {
    ExpectRows({Asset(2026, 4, 3, -123456), Asset(2026, 4, 2, 1000), Asset(2026, 4, 1, -1000000)},
               {
                   {"2026/04/03", "￥-123,456", "▼ −￥124,456", "", Red},
                   {"2026/04/02", "￥1,000", "▲ +￥1,001,000", "", Green},
                   {"2026/04/01", "￥-1,000,000", "−（初回）", "", std::nullopt},
               });
}

// The difference is 2^64 − 1, which overflows a signed 64-bit integer but just fits an unsigned
// one. Plain signed subtraction would give a wrong result here.
TEST(AssetListCells, ExtremeTotalsGiveTheExactChange) {
    ExpectRows(
        {Asset(2026, 4, 3, INT64_MAX), Asset(2026, 4, 2, INT64_MIN)},
        {
            {"2026/04/03", "￥9,223,372,036,854,775,807", "▲ +￥18,446,744,073,709,551,615", "", Green},
            {"2026/04/02", "￥-9,223,372,036,854,775,808", "−（初回）", "", std::nullopt},
        });
}

// The order matters beyond the looks: the cell functions and the panel tests address columns by
// position, with 4 as edit and 5 as delete.
TEST(AssetListColumns, HeadingsWidthsAndKinds) {
    using enum ReportColumnKind;
    // The memo's tooltip shows all of it; the action cells are centred and act when pressed.
    entrytest::ExpectColumns(AssetListColumns, {{"日付", 90, Text},
                                                {"総資産", 110, Text},
                                                {"前回比", 130, Text},
                                                {"メモ", 120, Memo},
                                                {"編集", 56, Action},
                                                {"削除", 56, Action}});
}

} // namespace

} // namespace kinvarlet
