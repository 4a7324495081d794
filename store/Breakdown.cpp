/*
 * Decides whether lines form a breakdown of a total: IsBreakdownOf puts every name through
 * IsAccountName, which compares it with its trimmed form, and then matches the total against
 * BreakdownSum.
 */
#include "store/Breakdown.h"

namespace kinvarlet {

namespace {

// The space characters a typed name may start or end with (those the toolkit trims too).
bool IsSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

} // namespace

std::u16string TrimAccountName(std::u16string_view name) {
    size_t first = 0;
    size_t last = name.size();
    while (first < last && IsSpace(name[first])) {
        ++first;
    }
    // Stopping at first leaves a name of spaces alone empty instead of running below index 0.
    while (last > first && IsSpace(name[last - 1])) {
        --last;
    }
    return std::u16string(name.substr(first, last - first));
}

bool IsAccountName(std::u16string_view name) {
    return !name.empty() && name.size() <= AccountNameCapacity && TrimAccountName(name) == name;
}

std::optional<int64_t> BreakdownSum(const Breakdown& lines) {
    int64_t sum = 0;
    for (const BreakdownLine& line : lines) {
        // The running sum counts, so order matters: INT64_MAX, 1, -1 gives nothing at the second
        // line.
        if (__builtin_add_overflow(sum, line.amount, &sum)) {
            return std::nullopt;
        }
    }
    return sum;
}

bool IsBreakdownOf(const Breakdown& lines, int64_t total) {
    // Without this, no lines would sum to 0 and match a total of 0.
    if (lines.empty()) {
        return false;
    }
    for (const BreakdownLine& line : lines) {
        if (!IsAccountName(line.account)) {
            return false;
        }
    }
    const std::optional<int64_t> sum = BreakdownSum(lines);
    return sum && *sum == total;
}

} // namespace kinvarlet
