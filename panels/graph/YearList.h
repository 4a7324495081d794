#pragma once

#include "analytics/YearSummary.h"
#include "store/LocalTime.h"
#include "ui/ReportRows.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kinvarlet {

struct Ledger;

// The 年間集計 tab's list: one row per calendar year from the first record's to the current one,
// newest first.
enum YearListColumn : int {
    YearColumn,
    SalaryColumn, // the three income categories, in their order
    SideIncomeColumn,
    OtherIncomeColumn,
    YearIncomeColumn,
    YearChangeColumn,
    YearSpendingColumn,
    SavingRateColumn,
};
inline constexpr std::array<ReportColumn, 8> YearListColumns{{
    {u"年", 140}, // "2026（12/31まで）" whole
    {u"給与", 92, ReportColumnKind::Number},
    {u"副収入", 88, ReportColumnKind::Number},
    {u"その他", 84, ReportColumnKind::Number},
    {u"収入計", 96, ReportColumnKind::Number},
    {u"資産増減", 116, ReportColumnKind::Number},
    {u"支出（概算）", 96, ReportColumnKind::Number},
    {u"貯蓄率", 60, ReportColumnKind::Number},
}};

// "2025", or for the year of the latest snapshot, which runs to it, "2026（4/3まで）".
std::u16string YearLabel(const YearSummary& year);

// The cells: amounts as the program writes yen, the change as the asset history list writes a
// change, the spending as the dashboard's spending card, the saving rate with one decimal. A figure
// the year cannot have reads "―".
std::u16string YearCellText(const YearSummary& year, int column);
// Rises and falls in the change column, a negative spending in the rise tone; else the list's own.
std::optional<Tone> YearCellTone(const YearSummary& year, int column);

// The list's rows over the ledger, built again by Refresh.
class YearListRows : public ReportRows {
public:
    explicit YearListRows(const Ledger& ledger) : ledger_(ledger) {}

    // Every month from the first record to today's month, and the years of them.
    void Refresh(const LocalTime& today);
    // The months the years came from: what the monthly CSV writes.
    const MonthlyEstimates& Months() const { return months_; }
    const std::vector<YearSummary>& Years() const { return years_; }

    size_t RowCount() const override { return years_.size(); }
    std::u16string CellText(size_t row, int column) const override;
    std::optional<Tone> CellTone(size_t row, int column) const override;
    // How the year's figures came about: its edges, their snapshots and how far away they are.
    std::u16string RowToolTip(size_t row) const override;

private:
    const Ledger& ledger_;
    MonthlyEstimates months_;
    std::vector<YearSummary> years_;
};

} // namespace kinvarlet
