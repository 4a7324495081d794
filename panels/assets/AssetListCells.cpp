/*
 * Turns a position in the asset list and a column number into what the history shows there: text,
 * detail and tone. The text and the tone of the change column both come from ChangeText, so the
 * colour can't disagree with the words.
 */
#include "panels/assets/AssetListCells.h"

#include "analytics/BreakdownText.h"
#include "store/Records.h"

namespace kinvarlet {

namespace {

std::u16string ChangeText(const std::vector<AssetRecord>& list, size_t row) {
    std::optional<int64_t> older;
    // The older snapshot is the next row, as the list runs newest first; the last row has none, so
    // older stays empty.
    if (row + 1 < list.size()) {
        older = list[row + 1].amount;
    }
    return FormatChangeText(ChangeTextKind::AssetHistory, list[row].amount, older);
}

} // namespace

std::u16string AssetListCellText(const std::vector<AssetRecord>& list, size_t row, int column) {
    const AssetRecord& r = list[row];
    switch (column) {
    case 0:
        return FormatSlashDate(r.year, r.month, r.day);
    case AssetTotalColumn:
        return FormatYenSigned(r.amount);
    case AssetChangeColumn:
        return ChangeText(list, row);
    case 3:
        return r.memo.Str();
    // The edit and delete columns, 4 and 5, end here.
    default:
        return ActionCellText(column);
    }
}

std::u16string AssetListCellDetail(const std::vector<AssetRecord>& list, size_t row, int column) {
    return column == AssetTotalColumn ? FormatBreakdownLines(list[row].breakdown, list[row].amount) : std::u16string();
}

std::optional<Tone> AssetListCellTone(const std::vector<AssetRecord>& list, size_t row, int column) {
    if (column != AssetChangeColumn) {
        return std::nullopt;
    }
    return ChangeTextTone(ChangeText(list, row));
}

} // namespace kinvarlet
