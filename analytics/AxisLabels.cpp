/*
 * Formats yen values as short chart axis labels in units of 万 and 億, and chooses round grid steps.
 * The label functions share one decimal helper and differ in how they treat zero, signs and
 * length.
 */
#include "analytics/AxisLabels.h"

#include "analytics/AsciiText.h"

#include <string>

namespace kinvarlet {

namespace {

constexpr char16_t Man = u'\u4E07';
constexpr char16_t Oku = u'\u5104';

// "%lld" of n: ASCII digits, with "-" when negative.
std::u16string Decimal(int64_t n) {
    return AsciiToUtf16(std::to_string(n));
}

} // namespace

std::u16string FormatManLabel(int64_t v) {
    return Decimal(v / 10000) + Man;
}

std::u16string FormatOkuManLabel(int64_t v) {
    const int64_t oku = v / 100000000;
    const int64_t man = v % 100000000 / 10000; // v - oku * 100000000, without the overflow risk
    if (oku != 0 && man != 0) {
        return Decimal(oku) + Oku + Decimal(man) + Man;
    }
    if (oku != 0) {
        return Decimal(oku) + Oku;
    }
    if (man != 0) {
        return Decimal(man) + Man;
    }
    return u"0";
}

std::u16string FormatSignedManLabel(int64_t v, bool axisBelowZero) {
    const int64_t man = v / 10000;
    // Tests the quotient, not v, so 9999 and -9999 both read as a bare 0.
    if (man == 0) {
        return u"0";
    }
    std::u16string label = man > 0 && axisBelowZero ? u"+" : u"";
    label += Decimal(man);
    label += Man;
    return label;
}

std::optional<std::u16string> FormatMiniChartLabel(int64_t v) {
    std::u16string label = FormatManLabel(v);
    // 10^18 yen gives 15 digits and the unit, 16 in all, and is refused.
    if (label.size() > MiniChartLabelMaxUnits) {
        return std::nullopt;
    }
    return label;
}

int64_t NiceStep(int64_t raw) {
    int64_t p = 1;
    if (raw >= 10) {
        // Comparing with raw / 10 keeps p from overflowing. For raw 37, p stops at 10 and the step
        // is 50; for raw 60, 50 is too small and the step is 100.
        while (p <= raw / 10) {
            p *= 10;
        }
    }
    for (const int64_t factor : {1, 2, 5}) {
        if (factor * p >= raw) {
            return factor * p;
        }
    }
    return p <= INT64_MAX / 10 ? 10 * p : INT64_MAX;
}

} // namespace kinvarlet
