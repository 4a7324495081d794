#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kinvarlet {

// How many UTF-16 units of the amount field are read; anything after them is never looked at.
constexpr int AmountFieldCapacity = 31;

// The one rule for an amount typed into an entry form. Commas are dropped wherever they stand;
// what is left must be one or more ASCII digits worth more than zero. A value beyond the 64-bit
// range is held at 9223372036854775807. A rejected text gives std::nullopt.
std::optional<int64_t> ParseAmountText(std::u16string_view text);

// What the amount field lets in from typing or an input method: the digits of the text, full-width
// ones (as a Japanese input method commits them) turned into ASCII, everything else left out.
std::u16string AmountFieldDigits(std::u16string_view text);

} // namespace kinvarlet
