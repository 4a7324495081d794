#pragma once

#include "analytics/AmountText.h"
#include "panels/entry/EntryTexts.h"
#include "store/Records.h"
#include "ui/ReportRows.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kinvarlet {

// The asset history list: one row per snapshot of the list, newest first, with the change
// against the snapshot directly below it.
inline constexpr int AssetTotalColumn = 1;
inline constexpr int AssetChangeColumn = 2;
inline constexpr std::array<ReportColumn, 6> AssetListColumns{{
    {u"日付", 90},
    {u"総資産", 110},
    {u"前回比", 130},
    {u"メモ", 120, ReportColumnKind::Memo},
    {EditCellText, 56, ReportColumnKind::Action},
    {DeleteCellText, 56, ReportColumnKind::Action},
}};

// The text of one cell; row must be a position in list.
std::u16string AssetListCellText(const std::vector<AssetRecord>& list, size_t row, int column);
// What a cell tells besides its text: the 総資産 cell of a snapshot with a breakdown lists its
// lines and the total (FormatBreakdownLines); every other cell nothing.
std::u16string AssetListCellDetail(const std::vector<AssetRecord>& list, size_t row, int column);
// The tone of one cell: rises and falls in the change column, otherwise the list's own colour.
std::optional<Tone> AssetListCellTone(const std::vector<AssetRecord>& list, size_t row, int column);

} // namespace kinvarlet
