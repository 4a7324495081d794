#pragma once

// The texts of a snapshot's breakdown by account (内訳) and the amounts typed into its lines.

#include "store/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinvarlet {

// One line per account, then the total, each an account name, a full-width space and the amount
// with its sign ("普通預金　￥1,200,000\nカード　￥-250,000\n合計　￥950,000"). Empty for no lines.
std::u16string FormatBreakdownLines(const Breakdown& lines, int64_t total);

// A snapshot's tooltip on a chart: FormatSnapshotTip, and under it the lines of its breakdown and
// the total when it has one.
std::u16string FormatSnapshotTipWithLines(int64_t jdn, int64_t amount, const Breakdown& lines);

// The breakdown of the snapshot a chart point stands for, found by its day number and total: the
// first snapshot of the list (newest first) with that date and total. Empty for none.
const Breakdown& BreakdownAt(const std::vector<AssetRecord>& assets, int64_t jdn, int64_t amount);

// "合計 ￥3,250,000" under the breakdown dialog's table; "合計 ―" when there is no sum to show.
std::u16string FormatBreakdownTotal(std::optional<int64_t> sum);

// An amount typed into a line: what the amount field takes (ASCII or full-width digits, commas
// anywhere, blanks at either end) and, here, one leading minus sign (-, − or －), as a card debt
// is. Zero is a line too. Nothing for any other text or a value beyond the 64-bit range.
std::optional<int64_t> ParseBreakdownAmount(std::u16string_view text);

// An amount as a line's cell shows it: digits grouped by three, "-" before a negative one.
std::u16string FormatBreakdownAmount(int64_t amount);

} // namespace kinvarlet
