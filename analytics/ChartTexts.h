#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kinvarlet {

// The texts the charts give besides their pictures: a point's tooltip and the summary a screen
// reader reads for a whole chart.

// "2024/04/10 ￥2,105,000": a snapshot's date (a day number) and its total.
std::u16string FormatSnapshotTip(int64_t jdn, int64_t amount);

// "2024年4月".
std::u16string FormatYearMonth(int32_t year, int32_t month);

// The snapshots a chart shows, oldest and newest.
struct SnapshotSpan {
    int64_t firstJdn = 0;
    int64_t firstAmount = 0;
    int64_t lastJdn = 0;
    int64_t lastAmount = 0;
    size_t count = 0;
};

// "1年: 2025/05/03 ￥3,000,000 から 2026/04/03 ￥3,250,000 まで、入力 12件"; one snapshot reads
// "1年: 2026/04/03 ￥3,250,000、入力 1件", none "1年: データがありません".
std::u16string FormatSnapshotSummary(std::u16string_view period, const std::optional<SnapshotSpan>& span);

// A monthly chart's months with a value, oldest and newest, each as month and value text.
struct MonthSpan {
    int32_t firstYear = 0;
    int32_t firstMonth = 0;
    std::u16string firstValue;
    int32_t lastYear = 0;
    int32_t lastMonth = 0;
    std::u16string lastValue;
    size_t valued = 0; // months with a value
};

// "1年、12か月: 2025年5月 ＋￥10,000 から 2026年4月 −￥5,000 まで、値のある月 11か月"; without any
// value "1年、12か月: データが不足しています".
std::u16string FormatMonthSummary(std::u16string_view period, size_t months, const std::optional<MonthSpan>& span);

} // namespace kinvarlet
