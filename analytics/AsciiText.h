#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace kinvarlet {

// The program's numbers and dates are formatted as ASCII and shown as UTF-16.

inline std::u16string AsciiToUtf16(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

// printf of a format that yields ASCII (digits, signs, separators), as UTF-16. The buffer holds
// any three 64-bit numbers or a "%.1f" of any double.
template <typename... Args> std::u16string FormatAscii(const char* format, Args... args) {
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    const size_t length = n > 0 ? std::min(static_cast<size_t>(n), sizeof buffer - 1) : 0;
    return AsciiToUtf16(std::string_view(buffer, length));
}

} // namespace kinvarlet
