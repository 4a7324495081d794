#include "panels/dashboard/RecentList.h"

#include <algorithm>
#include <cstdio>

size_t RecentListRowCount(const std::vector<AssetRecord>& assets) {
    return std::min(assets.size(), RecentListMaxRows);
}

RecentRow RecentListRow(const std::vector<AssetRecord>& assets, size_t i) {
    const AssetRecord& r = assets[i];
    RecentRow row;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", r.year, r.month, r.day);
    const std::string_view date(buffer);
    row.date.assign(date.begin(), date.end());
    row.amount = FormatYen(r.amount);
    std::optional<int64_t> older;
    if (i + 1 < assets.size()) {
        older = assets[i + 1].amount;
    }
    row.change = FormatChangeText(ChangeTextKind::RecentList, r.amount, older);
    row.memo = r.memo.Str();
    row.changeColor = ChangeTextColor(row.change);
    return row;
}
