// ParseAmountText against a reference in 128-bit arithmetic. The field holds at most 31 units, so
// the exact value of every digit string it can hold fits in 128 bits: the parse must accept
// exactly the texts of commas and ASCII digits with at least one digit and a value above zero,
// and give that value held at INT64_MAX. Units after the 31st must never matter.
#include "FuzzSupport.h"

#include "panels/entry/AmountInput.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace kinvarlet {

namespace {

std::optional<int64_t> Reference(std::u16string_view text) {
    if (text.size() > static_cast<size_t>(AmountFieldCapacity)) {
        text = text.substr(0, static_cast<size_t>(AmountFieldCapacity));
    }
    unsigned __int128 value = 0;
    bool anyDigit = false;
    for (const char16_t u : text) {
        if (u == u',') {
            continue;
        }
        if (u < u'0' || u > u'9') {
            return std::nullopt;
        }
        anyDigit = true;
        value = value * 10 + static_cast<unsigned>(u - u'0');
    }
    if (!anyDigit || value == 0) {
        return std::nullopt;
    }
    constexpr auto max = static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max());
    return static_cast<int64_t>(value > max ? max : value);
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
