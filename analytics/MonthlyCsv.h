#pragma once

#include "analytics/YearSummary.h"
#include "store/LocalTime.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kinvarlet {

// Every month's estimate for a spreadsheet, written as the asset export is written (code page
// 932, CR LF after every line, no byte-order mark), one line per month, oldest first. Amounts are
// plain signed digits; a month whose edge totals cannot be interpolated leaves its four asset
// fields empty. No field ever holds a comma, so none is quoted.

inline constexpr std::u16string_view MonthlyCsvHeader =
    u"年月,給与,副収入,その他,収入計,月初総資産,月末総資産,資産増減,支出（概算）";

// "2026/04,300000,20000,0,320000,3200000,3250000,50000,270000"; the month of the latest snapshot
// counts up to it, a later month shows its incomes only.
std::u16string MonthlyCsvLine(const MonthFigures& month);

// The name the save dialog proposes: "monthly_estimates_20260415.csv" on that day.
std::u16string MonthlyCsvName(const LocalTime& now);

// True only when the file was opened, written and closed without an error.
bool WriteMonthlyCsv(const std::filesystem::path& path, const MonthlyEstimates& estimates);

} // namespace kinvarlet
