/*
 * Turns the newest-first snapshot list into the display texts of the history rows. RecentListRow
 * builds a row whole, and the cell accessors build it again for each cell asked for and pick one
 * field. No text is cached, so rows follow the list as it stands at the call.
 */
#include "panels/dashboard/RecentList.h"

#include "store/Records.h"

#include <algorithm>

namespace kinvarlet {

size_t RecentListRowCount(const std::vector<AssetRecord>& assets) {
    return std::min(assets.size(), RecentListMaxRows);
}

RecentRow RecentListRow(const std::vector<AssetRecord>& assets, size_t i) {
    const AssetRecord& r = assets[i];
    RecentRow row;
    row.date = FormatSlashDate(r.year, r.month, r.day);
    row.amount = FormatYen(r.amount);
    std::optional<int64_t> older;
    // With seven snapshots the last shown row, 4, is still compared with snapshot 5; only the
    // oldest of the whole list leaves older empty.
    if (i + 1 < assets.size()) {
        older = assets[i + 1].amount;
    }
    row.change = FormatChangeText(ChangeTextKind::RecentList, r.amount, older);
    row.memo = r.memo.Str();
    // The tone is read off the finished change text, so row.change must be set first.
    row.changeTone = ChangeTextTone(row.change);
    return row;
}

std::u16string RecentRows::CellText(size_t row, int column) const {
    RecentRow texts = RecentListRow(assets_, row);
    switch (column) {
    case 0:
        return texts.date;
    case 1:
        return texts.amount;
    case RecentListChangeColumn:
        return texts.change;
    default:
        return texts.memo;
    }
}

std::optional<Tone> RecentRows::CellTone(size_t row, int column) const {
    return column == RecentListChangeColumn ? RecentListRow(assets_, row).changeTone : std::nullopt;
}

} // namespace kinvarlet
