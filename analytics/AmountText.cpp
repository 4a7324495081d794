/*
 * Turns yen amounts and the differences between them into display text, chooses the tone that goes
 * with a change, and reads typed amounts back into integers. Grouped digits come from one helper
 * that takes an unsigned magnitude, and the callers decide which sign to write and where.
 * ChangeTextTone works from the finished text, so it depends on the arrow FormatChangeText puts
 * first. Nothing here keeps state between calls.
 */
#include "analytics/AmountText.h"

#include "analytics/AsciiText.h"
#include "analytics/Wrapping.h"

#include <cmath>
#include <limits>

namespace kinvarlet {

namespace {

using namespace AmountSymbol;

std::u16string YenOfMagnitude(uint64_t magnitude, bool withSign) {
    const std::string digits = std::to_string(magnitude);
    std::u16string text(1, Yen);
    if (withSign) {
        text += u'-';
    }
    // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets one
    // before index 1 (6 left) and one before index 4 (3 left). The i > 0 test keeps 123 from
    // starting with a comma.
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += u',';
        }
        text += static_cast<char16_t>(digits[i]);
    }
    return text;
}

// newer - older as a sign and a magnitude, exact for any two 64-bit amounts.
struct Difference {
    int sign = 0; // -1, 0, 1
    uint64_t magnitude = 0;
};

// Subtracting as unsigned after the comparison cannot overflow: INT64_MAX against INT64_MIN gives
// sign 1 and magnitude 2^64 - 1, which no int64_t could hold.
Difference Subtract(int64_t newer, int64_t older) {
    if (newer > older) {
        return {1, static_cast<uint64_t>(newer) - static_cast<uint64_t>(older)};
    }
    if (newer < older) {
        return {-1, static_cast<uint64_t>(older) - static_cast<uint64_t>(newer)};
    }
    return {};
}

// The number is printed without its own sign because the caller passes the symbol to show.
std::u16string PercentText(char16_t sign, double percent) {
    return std::u16string{sign, u' '} + FormatAscii("%.1f", std::fabs(percent)) + u'%';
}

} // namespace

std::u16string FormatYen(int64_t amount) {
    return YenOfMagnitude(Wrapping::Magnitude(amount), false);
}

std::u16string FormatYenSigned(int64_t amount) {
    return YenOfMagnitude(Wrapping::Magnitude(amount), amount < 0);
}

double ChangePercent(int64_t newer, int64_t older) {
    // Also keeps the division below away from zero, and from a negative base that would turn a
    // rise into a negative percentage.
    if (older <= 0) {
        return 0;
    }
    const Difference d = Subtract(newer, older);
    const double delta = d.sign < 0 ? -static_cast<double>(d.magnitude) : static_cast<double>(d.magnitude);
    return delta / static_cast<double>(older) * 100;
}

std::u16string FormatChangeText(ChangeTextKind kind, int64_t newer, std::optional<int64_t> older) {
    if (!older) {
        return kind == ChangeTextKind::AssetHistory ? std::u16string{Minus} + u"\uFF08初回\uFF09"
                                                    : std::u16string(1, NoValue);
    }
    const Difference d = Subtract(newer, *older);
    const std::u16string yen = YenOfMagnitude(d.magnitude, false);
    const std::u16string rise = std::u16string{RiseArrow, u' ', FullwidthPlus} + yen;
    const std::u16string fall = std::u16string{FallArrow, u' ', Minus} + yen;
    switch (kind) {
    case ChangeTextKind::DashboardValue:
        return d.sign < 0 ? fall : rise;
    case ChangeTextKind::DashboardPercent:
        // The symbol follows the exact difference, not the rounded percentage.
        return PercentText(d.sign < 0 ? Minus : FullwidthPlus, ChangePercent(newer, *older));
    case ChangeTextKind::RecentList:
        return d.sign > 0 ? rise : d.sign < 0 ? fall : std::u16string(1, NoValue);
    case ChangeTextKind::AssetHistory:
        // No arrow here, so ChangeTextTone leaves the text in the normal tone.
        if (d.sign == 0) {
            return std::u16string{PlusMinus, u'0'};
        }
        return d.sign > 0 ? std::u16string{RiseArrow, u' ', u'+'} + yen : fall;
    }
    return {};
}

std::u16string FormatSavingRate(int64_t change, int64_t income) {
    if (income == 0) {
        return std::u16string(1, NoValue);
    }
    const double percent = static_cast<double>(change) / static_cast<double>(income) * 100.0;
    const std::u16string digits = FormatAscii("%.1f", percent < 0 ? -percent : percent);
    // The sign is decided on the rounded digits: -0.04 prints as 0.0 and gets no minus, while -4.5
    // keeps it.
    const bool negative = percent < 0 && digits != u"0.0";
    return (negative ? std::u16string(1, Minus) : std::u16string()) + digits + u"%";
}

std::u16string FormatAssetChange(int64_t change) {
    if (change == 0) {
        return std::u16string{PlusMinus, u'0'};
    }
    // FormatYen drops the sign, so -5000 reads −￥5,000 with a single minus.
    return (change > 0 ? FullwidthPlus : Minus) + FormatYen(change);
}

std::u16string FormatSpending(int64_t spending) {
    return spending < 0 ? Minus + FormatYen(spending) : FormatYen(spending);
}

std::optional<Tone> ChangeTextTone(std::u16string_view text) {
    if (text.starts_with(RiseArrow)) {
        return Tone::Rise;
    }
    if (text.starts_with(FallArrow)) {
        return Tone::Fall;
    }
    return std::nullopt;
}

Tone AssetChangeTone(int64_t change) {
    return change > 0 ? Tone::Rise : change < 0 ? Tone::Fall : Tone::Primary;
}

Tone SpendingTone(int64_t spending) {
    return spending < 0 ? Tone::Rise : Tone::Primary;
}

std::optional<int64_t> ParseAmountText(std::u16string_view text) {
    // Cutting comes first, so a stray character past the capacity does not reject the text.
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
        // The test runs before the multiplication so that value * 10 + digit cannot overflow. With
        // 922337203685477580 so far, a 7 gives exactly max and an 8 is held at max; once there,
        // further digits leave it there.
        value = value > (max - digit) / 10 ? max : value * 10 + digit;
    }
    if (!anyDigit || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// ParseAmountText accepts only ASCII digits, so full-width ones have to pass through here first:
// １,２a3 becomes 123.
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
