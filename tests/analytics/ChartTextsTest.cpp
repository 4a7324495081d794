/*
 * Checks the exact UTF-16 strings that the chart formatters return: the tip for one snapshot, and
 * the one-line summaries of a span of snapshots and a span of months. Each summary is tried with
 * no span, with a count of one and with a larger count, since each of these has its own wording.
 */
#include "analytics/ChartTexts.h"

#include "analytics/Calendar.h"

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

const int64_t Day0503 = JulianDay(2025, 5, 3);
const int64_t Day0403 = JulianDay(2026, 4, 3);

TEST(ChartTexts, SnapshotTipIsDateAndSignedTotal) {
    EXPECT_EQ(FormatSnapshotTip(Day0403, 3250000), u"2026/04/03 ￥3,250,000");
    // The minus follows the yen sign here, before the digits.
    EXPECT_EQ(FormatSnapshotTip(Day0403, -5000), u"2026/04/03 ￥-5,000");
}

TEST(ChartTexts, SnapshotSummaryForNoneOneAndMany) {
    EXPECT_EQ(FormatSnapshotSummary(u"1年", std::nullopt), u"1年: データがありません");
    EXPECT_EQ(FormatSnapshotSummary(u"6ヶ月", SnapshotSpan{Day0403, 3250000, Day0403, 3250000, 1}),
              u"6ヶ月: 2026/04/03 ￥3,250,000、入力 1件");
    EXPECT_EQ(FormatSnapshotSummary(u"1年", SnapshotSpan{Day0503, 3000000, Day0403, 3250000, 12}),
              u"1年: 2025/05/03 ￥3,000,000 から 2026/04/03 ￥3,250,000 まで、入力 12件");
}

TEST(ChartTexts, MonthSummaryForNoneOneAndMany) {
    EXPECT_EQ(FormatMonthSummary(u"1年", 12, std::nullopt), u"1年、12か月: データが不足しています");
    EXPECT_EQ(FormatMonthSummary(u"全期間", 3, MonthSpan{2026, 4, u"￥1", 2026, 4, u"￥1", 1}),
              u"全期間、3か月: 2026年4月 ￥1、値のある月 1か月");
    // Month amounts arrive as finished text, so their sign stays in front of the yen sign.
    EXPECT_EQ(FormatMonthSummary(u"1年", 12, MonthSpan{2025, 5, u"＋￥10,000", 2026, 4, u"−￥5,000", 11}),
              u"1年、12か月: 2025年5月 ＋￥10,000 から 2026年4月 −￥5,000 まで、値のある月 11か月");
}

} // namespace

} // namespace kinvarlet
