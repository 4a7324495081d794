/*
 * Turns the ledger into one row per year and writes the text and tone of each cell. Refresh first
 * estimates the months and then sums them into years; the cell methods read those stored years, so
 * a ledger change shows in them only after the next Refresh. The tooltip combines a stored year
 * with asset points built from the ledger at the time of the call. Row numbers are not checked and
 * must be below RowCount.
 */
#include "panels/graph/YearList.h"

#include "analytics/AmountText.h"
#include "analytics/AsciiText.h"
#include "analytics/MonthEstimate.h"
#include "store/Ledger.h"

namespace kinvarlet {

std::u16string YearLabel(const YearSummary& year) {
    std::u16string label = FormatAscii("%d", year.year);
    if (!year.isCutOff) {
        return label;
    }
    int32_t y = 0;
    int32_t m = 0;
    int32_t d = 0;
    UnpackYmd(year.endYmd, y, m, d);
    return label + u"（" + FormatAscii("%d/%d", m, d) + u"まで）";
}

std::u16string YearCellText(const YearSummary& year, int column) {
    switch (column) {
    case YearColumn:
        return YearLabel(year);
    case SalaryColumn:
    case SideIncomeColumn:
    case OtherIncomeColumn:
        // The three income columns are consecutive, so the difference is the category's index:
        // OtherIncomeColumn gives 2.
        return FormatYen(year.income[static_cast<size_t>(column - SalaryColumn)]);
    case YearIncomeColumn:
        return FormatYen(year.incomeTotal);
    default:
        break;
    }
    // Income is answered above, so a year without computable estimates still shows it; only the
    // columns after it fall back to the symbol.
    if (!year.isComputable) {
        return std::u16string(1, AmountSymbol::NoValue);
    }
    switch (column) {
    case YearChangeColumn:
        return FormatChangeText(ChangeTextKind::AssetHistory, year.assetChange, int64_t{0});
    case YearSpendingColumn:
        return FormatSpending(year.spending);
    case SavingRateColumn:
        return FormatSavingRate(year.assetChange, year.incomeTotal);
    default:
        return {};
    }
}

std::optional<Tone> YearCellTone(const YearSummary& year, int column) {
    if (!year.isComputable) {
        return std::nullopt;
    }
    if (column == YearChangeColumn) {
        // The tone is taken from the finished text, so the colour follows what the cell actually
        // says.
        return ChangeTextTone(YearCellText(year, column));
    }
    // Primary is not passed on: an empty result leaves the cell in the list's own colour.
    if (column == YearSpendingColumn && SpendingTone(year.spending) != Tone::Primary) {
        return SpendingTone(year.spending);
    }
    return std::nullopt;
}

void YearListRows::Refresh(const LocalTime& today) {
    months_ = BuildMonthlyEstimates(ledger_.AssetList, ledger_.IncomeList, YearMonth{today.year, today.month});
    years_ = SummarizeYears(months_);
}

std::u16string YearListRows::CellText(size_t row, int column) const {
    return YearCellText(years_[row], column);
}

std::optional<Tone> YearListRows::CellTone(size_t row, int column) const {
    return YearCellTone(years_[row], column);
}

std::u16string YearListRows::RowToolTip(size_t row) const {
    return FormatYearEstimate(ExplainYear(BuildAssetPoints(ledger_.AssetList), years_[row]));
}

} // namespace kinvarlet
