#pragma once

// The rules of a snapshot's breakdown by account (内訳), shared by the loads, the entry dialog and
// the CSV files: what an account name may be and when lines add up to a total.

#include "store/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kinvarlet {

// The name without the blanks at either end (every space character, the ideographic space too).
std::u16string TrimAccountName(std::u16string_view name);

// Whether a stored name is one a line may carry: not empty, already trimmed, at most
// AccountNameCapacity UTF-16 units.
bool IsAccountName(std::u16string_view name);

// The lines' sum; nothing when it leaves the 64-bit range.
std::optional<int64_t> BreakdownSum(const Breakdown& lines);

// Whether the lines are a breakdown of the total: at least one line, every name one a line may
// carry, and a sum exactly the total. Lines that are not count as no breakdown at all.
bool IsBreakdownOf(const Breakdown& lines, int64_t total);

} // namespace kinvarlet
