#pragma once

#include "panels/entry/EntryTexts.h"
#include "store/Records.h"

#include <array>
#include <string>
#include <vector>

// The income history list: one row per income, newest first, all in the list's own colours.
inline constexpr std::array<ListColumn, 6> IncomeListColumns{{
    {u"日付", 90, false},
    {u"金額", 110, false},
    {u"区分", 90, false},
    {u"メモ", 160, false},
    {EditCellText, 56, true},
    {DeleteCellText, 56, true},
}};

// The text of one cell; row must be a position in list. Amounts are shown without a sign.
std::u16string IncomeListCellText(const std::vector<IncomeRecord>& list, size_t row, int column);
