/*
 * Turns one income record and a column number into display text, the numbers following the order
 * of IncomeListColumns and those after the memo going to ActionCellText.
 */
#include "panels/incomes/IncomeListCells.h"

#include "analytics/AmountText.h"
#include "store/Records.h"

namespace kinvarlet {

std::u16string IncomeListCellText(const std::vector<IncomeRecord>& list, size_t row, int column) {
    const IncomeRecord& r = list[row];
    switch (column) {
    case 0:
        return FormatSlashDate(r.year, r.month, r.day);
    case 1:
        return FormatYen(r.amount);
    case 2:
        return std::u16string(CategoryName(r.category));
    case 3:
        return r.memo.Str();
    default:
        return ActionCellText(column);
    }
}

} // namespace kinvarlet
