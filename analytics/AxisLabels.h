#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kinvarlet {

// Chart axis labels count in 万 (10,000 yen) and 億 (100,000,000 yen); every division truncates
// toward zero and a negative number carries the ASCII "-" of its digits.

// "%lld万" of v / 10000: 0 gives 0万, 120,000,000 gives 12000万, -100,000 gives -10万.
std::u16string FormatManLabel(int64_t v);

// 億 and 万 parts: 1億5000万, 2億, 9万, and 0 when both parts are 0.
std::u16string FormatOkuManLabel(int64_t v);

// v / 10000 with a "+" on positive labels exactly when the axis extends below zero: +3万 or 3万,
// -3万, and 0 when the quotient is 0.
std::u16string FormatSignedManLabel(int64_t v, bool axisBelowZero);

// The mini chart draws its labels from a 16-unit buffer: at most 15 units, which every total below
// 10^18 yen (and every negative one above -10^17) fits.
constexpr size_t MiniChartLabelMaxUnits = 15;

// FormatManLabel(v) when it fits the mini chart, std::nullopt when it does not: such a label is
// left out rather than cut into a wrong number.
std::optional<std::u16string> FormatMiniChartLabel(int64_t v);

// A round grid step not below raw: p is 1 for raw < 10, else the largest power of ten not above
// raw; the step is the first of p, 2p, 5p not below raw, else 10p. Where 10p would not fit in 64
// bits (raw above 5 * 10^18) the step is INT64_MAX.
int64_t NiceStep(int64_t raw);

} // namespace kinvarlet
