/*
 * Writes a snapshot's account lines and total as text, finds the breakdown behind a chart point,
 * and converts line amounts between typed text and integers. The tooltip is the plain snapshot tip
 * with the account lines added below it.
 */
#include "analytics/BreakdownText.h"

#include "analytics/AmountText.h"
#include "analytics/Calendar.h"
#include "analytics/ChartTexts.h"

#include <limits>

namespace kinvarlet {

namespace {

constexpr char16_t IdeographicSpace = u'\u3000';

bool IsBlank(char16_t u) {
    return u == u' ' || u == u'\t' || u == IdeographicSpace;
}

} // namespace

std::u16string FormatBreakdownLines(const Breakdown& lines, int64_t total) {
    if (lines.empty()) {
        return {};
    }
    std::u16string text;
    for (const BreakdownLine& line : lines) {
        text += line.account + IdeographicSpace + FormatYenSigned(line.amount) + u'\n';
    }
    // The total is printed as given and is not added up from the lines.
    return text + u"合計" + IdeographicSpace + FormatYenSigned(total);
}

std::u16string FormatSnapshotTipWithLines(int64_t jdn, int64_t amount, const Breakdown& lines) {
    std::u16string tip = FormatSnapshotTip(jdn, amount);
    if (!lines.empty()) {
        tip += u'\n' + FormatBreakdownLines(lines, amount);
    }
    return tip;
}

// The result refers into assets or to a shared empty breakdown, so it stays valid only while the
// list is alive and unchanged.
const Breakdown& BreakdownAt(const std::vector<AssetRecord>& assets, int64_t jdn, int64_t amount) {
    static const Breakdown none;
    for (const AssetRecord& r : assets) {
        if (r.amount == amount && JulianDay(r.year, r.month, r.day) == jdn) {
            return r.breakdown;
        }
    }
    return none;
}

std::u16string FormatBreakdownTotal(std::optional<int64_t> sum) {
    return sum ? u"合計 " + FormatYenSigned(*sum) : std::u16string(u"合計 ") + AmountSymbol::NoValue;
}

std::optional<int64_t> ParseBreakdownAmount(std::u16string_view text) {
    // Blanks go before the sign is looked for; one between the sign and the digits still rejects
    // the text.
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == AmountSymbol::Minus || text.front() == u'\uFF0D')) {
        negative = true;
        text.remove_prefix(1);
    }
    // Built as a negative number, whose range reaches one further than the positive one.
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    bool anyDigit = false;
    for (const char16_t u : text) {
        if (u == u',' || u == u'\uFF0C') {
            continue;
        }
        int digit;
        if (u >= u'0' && u <= u'9') {
            digit = u - u'0';
        } else if (u >= u'\uFF10' && u <= u'\uFF19') {
            digit = u - u'\uFF10';
        } else {
            return std::nullopt;
        }
        anyDigit = true;
        // Checked before the step so it cannot overflow. From -922337203685477580, an 8 reaches
        // min exactly and a 9 is refused, where ParseAmountText would hold the value at its limit.
        if (value < (min + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    if (negative) {
        return value;
    }
    // min has no positive counterpart, so negating it would overflow.
    if (value == min) {
        return std::nullopt;
    }
    return -value;
}

std::u16string FormatBreakdownAmount(int64_t amount) {
    // The yen sign is a single UTF-16 unit. The result, such as -250,000, is a form
    // ParseBreakdownAmount reads back.
    const std::u16string digits = FormatYen(amount).substr(1); // without the yen sign
    return amount < 0 ? u"-" + digits : digits;
}

} // namespace kinvarlet
