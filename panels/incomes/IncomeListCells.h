#pragma once

#include "panels/entry/EntryTexts.h"
#include "store/Records.h"
#include "ui/ReportRows.h"

#include <array>
#include <string>
#include <vector>

namespace kinvarlet {

// The income history list: one row per income, newest first, all in the list's own colours.
inline constexpr std::array<ReportColumn, 6> IncomeListColumns{{
    {u"日付", 90},
    {u"金額", 110},
    {u"区分", 90},
    {u"メモ", 160, ReportColumnKind::Memo},
    {EditCellText, 56, ReportColumnKind::Action},
    {DeleteCellText, 56, ReportColumnKind::Action},
}};

// The text of one cell; row must be a position in list. Amounts are shown without a sign.
std::u16string IncomeListCellText(const std::vector<IncomeRecord>& list, size_t row, int column);

} // namespace kinvarlet
