/*
 * Filters typed amount text down to ASCII digits, and turns a finished text into a positive number
 * or a refusal.
 */
#include "panels/entry/AmountInput.h"

#include <limits>

namespace kinvarlet {

std::optional<int64_t> ParseAmountText(std::u16string_view text) {
    text = text.substr(0, AmountFieldCapacity);
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    bool anyDigit = false;
    for (const char16_t u : text) {
        if (u == u',') {
            continue;
        }
        if (u < u'0' || u > u'9') {
            return std::nullopt;
        }
        anyDigit = true;
        const int digit = u - u'0';
        // Tested before multiplying, so nothing overflows. For digit 8 the limit is (max - 8) / 10
        // = 922337203685477579; a larger value becomes max and stays there through the remaining
        // digits.
        value = value > (max - digit) / 10 ? max : value * 10 + digit;
    }
    if (!anyDigit || value <= 0) {
        return std::nullopt;
    }
    return value;
}

std::u16string AmountFieldDigits(std::u16string_view text) {
    std::u16string digits;
    for (const char16_t u : text) {
        if (u >= u'0' && u <= u'9') {
            digits += u;
        } else if (u >= u'\uFF10' && u <= u'\uFF19') {
            digits += static_cast<char16_t>(u'0' + (u - u'\uFF10'));
        }
    }
    return digits;
}

} // namespace kinvarlet
