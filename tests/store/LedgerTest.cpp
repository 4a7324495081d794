/*
 * Checks the in-memory side of the store without opening a file or database: where a new record
 * lands in a list kept newest first, how a date packs into one integer and back, what a Memo holds
 * after being copied, moved or cut, and how a date prints. Each test builds its own ledger or
 * values, so the tests share no state and can run in any order.
 */
#include "store/Ledger.h"
#include "store/Utf.h"
#include "support/TestRecords.h"

#include <gtest/gtest.h>

#include <utility>

namespace kinvarlet {

namespace {

std::vector<int64_t> Amounts(const std::vector<AssetRecord>& list) {
    std::vector<int64_t> out;
    for (const auto& r : list) {
        out.push_back(r.amount);
    }
    return out;
}

TEST(Ledger, InsertSortedGoesBeforeRecordsOfTheSameDate) {
    Ledger ledger;
    // 10 April falls behind 12 April and ties with the record of amount 2. The new record goes
    // ahead of its equal, at index 1, so the latest entry for a date is listed first.
    ledger.AssetList = {Asset(2026, 4, 12, 1), Asset(2026, 4, 10, 2), Asset(2026, 3, 1, 3)};
    EXPECT_EQ(InsertAssetSorted(ledger, Asset(2026, 4, 10, 9)), 1u);
    EXPECT_EQ(Amounts(ledger.AssetList), (std::vector<int64_t>{1, 9, 2, 3}));
}

TEST(Ledger, InsertSortedAtTheEdges) {
    Ledger ledger;
    EXPECT_EQ(InsertAssetSorted(ledger, Asset(2026, 4, 10, 1)), 0u);
    EXPECT_EQ(InsertAssetSorted(ledger, Asset(2020, 1, 1, 2)), 1u);  // older than all: at the end
    EXPECT_EQ(InsertAssetSorted(ledger, Asset(2030, 1, 1, 3)), 0u);  // newer than all: first
    EXPECT_EQ(Amounts(ledger.AssetList), (std::vector<int64_t>{3, 1, 2}));

    IncomeRecord income;
    income.year = 2026;
    income.month = 5;
    income.day = 1;
    income.amount = 7;
    ledger.IncomeList.resize(1);
    ledger.IncomeList[0].year = 2026;
    ledger.IncomeList[0].month = 5;
    ledger.IncomeList[0].day = 1;
    EXPECT_EQ(InsertIncomeSorted(ledger, income), 0u);
    EXPECT_EQ(ledger.IncomeList[0].amount, 7);
}

TEST(Ledger, PackAndUnpackRoundTripEveryDate) {
    // The digits read as year, month, day: 2026 * 10000 + 4 * 100 + 3 = 20260403.
    EXPECT_EQ(PackYmd(2026, 4, 3), 20260403);
    EXPECT_EQ(PackYmd(2025, 10, 2), 20251002);
    for (int32_t y = 1; y <= 9999; ++y) {
        for (int32_t m = 1; m <= 12; ++m) {
            // Day 31 is tried in each month, so dates the calendar lacks, such as 31 February,
            // must survive too.
            for (int32_t d = 1; d <= 31; ++d) {
                int32_t yy, mm, dd;
                UnpackYmd(PackYmd(y, m, d), yy, mm, dd);
                ASSERT_EQ(yy, y);
                ASSERT_EQ(mm, m);
                ASSERT_EQ(dd, d);
            }
        }
    }
}

TEST(Ledger, MemoCopiesAreValuesOfTheirOwn) {
    Memo a(u"給料日のメモ");
    Memo b = a;
    b.Assign(u"別のメモ");
    EXPECT_EQ(a.View(), u"給料日のメモ");
    EXPECT_EQ(b.View(), u"別のメモ");

    Memo c = a;
    a = Memo();
    EXPECT_EQ(c.View(), u"給料日のメモ");
    EXPECT_TRUE(a.View().empty());

    // Assigning a memo its own text, or itself, keeps the text.
    c.Assign(c.View().substr(3));
    EXPECT_EQ(c.View(), u"のメモ");
    const Memo& same = c;
    c = same;
    EXPECT_EQ(c.View(), u"のメモ");

    Memo moved = std::move(c);
    EXPECT_EQ(moved.View(), u"のメモ");
    EXPECT_EQ(moved, Memo(u"のメモ"));
    EXPECT_FALSE(moved == Memo());
    // The explicit length 5 carries the zero unit into the view; the memo still ends in front of
    // it.
    EXPECT_EQ(Memo(std::u16string_view(u"ab\0cd", 5)).View(), u"ab");
}

TEST(Ledger, MemoIsCutAt63UnitsWithoutSplittingASurrogatePair) {
    const std::u16string exact(63, u'あ');
    EXPECT_EQ(Memo(exact).View(), exact);
    const std::u16string longer(100, u'x');
    EXPECT_EQ(Memo(longer).View(), std::u16string(63, u'x'));

    // 62 units, then an emoji (two units) crossing the limit: the high half is dropped too.
    std::u16string crossing(62, u'a');
    crossing += u"\U0001F600";
    EXPECT_EQ(Memo(crossing).View(), std::u16string(62, u'a'));

    // 61 units + emoji = 63 units: fits whole.
    std::u16string fits(61, u'a');
    fits += u"\U0001F600";
    EXPECT_EQ(Memo(fits).View(), fits);

    Ledger ledger;
    AppendAsset(ledger, 2026, 4, 3, 3250000, longer);
    // Records appended through the ledger get the same cut: 100 units go in, 63 stay.
    EXPECT_EQ(ledger.AssetList.back().memo.View().size(), 63u);
}

TEST(FormatSlashDate, PadsLikeTheListsAndFiles) {
    EXPECT_EQ(Utf16ToUtf8(FormatSlashDate(2026, 4, 3)), "2026/04/03");
    EXPECT_EQ(Utf16ToUtf8(FormatSlashDate(987, 12, 31)), "0987/12/31");
    EXPECT_EQ(Utf16ToUtf8(FormatSlashDate(12345, 1, 1)), "12345/01/01");
    // The minus sign counts towards the four places of the year, so -1 gives -001.
    EXPECT_EQ(Utf16ToUtf8(FormatSlashDate(-1, 0, 0)), "-001/00/00");
}

} // namespace

} // namespace kinvarlet
