// ParseAmountText, the entry forms' own rule from the core, against a reference that reads the
// text another way: the commas taken out, the rest compared as a string of digits with the
// largest 64-bit value instead of being added up. The parse must accept exactly the texts of
// commas and ASCII digits with at least one digit and a value above zero, and give that value
// held at INT64_MAX. Units after the 31st must never matter.
#include "FuzzSupport.h"

#include "analytics/AmountText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kinvarlet {

namespace {

std::optional<int64_t> Reference(std::u16string_view text) {
    std::u16string units(text.substr(0, static_cast<size_t>(AmountFieldCapacity)));
    std::erase(units, u',');
    const auto isDigit = [](char16_t u) { return u >= u'0' && u <= u'9'; };
    if (units.empty() || !std::all_of(units.begin(), units.end(), isDigit)) {
        return std::nullopt;
    }
    // The digits without leading zeros; none left is zero.
    const size_t first = std::min(units.find_first_not_of(u'0'), units.size());
    const std::string digits(units.begin() + static_cast<std::ptrdiff_t>(first), units.end());
    if (digits.empty()) {
        return std::nullopt;
    }
    constexpr std::string_view Max = "9223372036854775807";
    if (digits.size() > Max.size() || (digits.size() == Max.size() && digits > Max)) {
        return INT64_MAX;
    }
    int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace

} // namespace kinvarlet

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kinvarlet;
    // A byte below 0x80 is that ASCII unit; a byte from 0x80 up joins the next byte into a unit of
    // any value (fullwidth digits, surrogates, ...).
    FuzzInput input(data, size);
    std::u16string text;
    while (!input.Empty()) {
        const uint8_t b = input.Byte();
        text += b < 0x80 ? static_cast<char16_t>(b) : static_cast<char16_t>((b & 0x7F) << 9 | input.Byte() << 1 | (b & 1));
    }
    const std::optional<int64_t> parsed = ParseAmountText(text);
    FUZZ_CHECK(parsed == Reference(text));
    if (parsed) {
        FUZZ_CHECK(*parsed > 0);
    }
    if (text.size() > static_cast<size_t>(AmountFieldCapacity)) {
        std::u16string other = text.substr(0, static_cast<size_t>(AmountFieldCapacity));
        other += u"x";
        FUZZ_CHECK(ParseAmountText(other) == parsed);
    }
    return 0;
}
