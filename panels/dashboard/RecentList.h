#pragma once

#include "analytics/AmountText.h"
#include "store/Records.h"
#include "ui/ReportRows.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kinvarlet {

// The dashboard's history list shows the newest snapshots, at most this many.
constexpr size_t RecentListMaxRows = 5;

// The list's four columns: date, total, change, memo.
inline constexpr std::array<ReportColumn, 4> RecentListColumns{{
    {u"日付", 90},
    {u"総資産", 110},
    {u"前回比", 130},
    {u"メモ", 120, ReportColumnKind::Memo},
}};
constexpr int RecentListChangeColumn = 2;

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

// The list's rows over the snapshots, newest first.
class RecentRows final : public ReportRows {
public:
    explicit RecentRows(const std::vector<AssetRecord>& assets) : assets_(assets) {}

    size_t RowCount() const override { return RecentListRowCount(assets_); }
    std::u16string CellText(size_t row, int column) const override;
    // The change column's arrows in their tone.
    std::optional<Tone> CellTone(size_t row, int column) const override;

private:
    const std::vector<AssetRecord>& assets_;
};

} // namespace kinvarlet
