#pragma once

#include "analytics/AmountText.h"
#include "store/Records.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The dashboard's history list shows the newest snapshots, at most this many.
constexpr size_t RecentListMaxRows = 5;

// Headings and widths of the list's four columns: date, total, change, memo.
constexpr int RecentListColumns = 4;
inline const char16_t* const RecentListHeadings[RecentListColumns] = {u"日付", u"総資産", u"前回比", u"メモ"};
constexpr int RecentListWidths[RecentListColumns] = {90, 110, 130, 120};
constexpr int RecentListChangeColumn = 2;
constexpr int RecentListMemoColumn = 3;

// The texts of one row.
struct RecentRow {
    std::u16string date;   // "2024/05/05"
    std::u16string amount; // "￥2,150,000"
    std::u16string change; // against the next older snapshot, even the one not shown; ― for none
    std::u16string memo;
    // The change column's tone; none keeps the list's normal text colour.
    std::optional<Tone> changeTone;

    friend bool operator==(const RecentRow&, const RecentRow&) = default;
};

// min(number of snapshots, 5).
size_t RecentListRowCount(const std::vector<AssetRecord>& assets);

// Row i (0 the newest) of a list kept newest first; i must be below RecentListRowCount.
RecentRow RecentListRow(const std::vector<AssetRecord>& assets, size_t i);
