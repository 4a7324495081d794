#pragma once

// UTF-8 checked straight from the table of well-formed byte sequences in the Unicode standard,
// written apart from the program's decoder so the fuzz targets can hold it to the table.

#include <cstddef>
#include <string>
#include <string_view>

namespace kinvarlet {

struct ReferenceUtf8Step {
    enum class Kind { CodePoint, Invalid, Truncated };
    Kind kind = Kind::Invalid;
    char32_t codePoint = 0;
    size_t length = 0; // bytes of the sequence (CodePoint only)
};

// The first sequence of s (not empty): a code point, a sequence broken by a byte outside its
// range (Invalid), or a valid beginning cut off by the end of s (Truncated).
inline ReferenceUtf8Step ReferenceDecodeUtf8(std::string_view s) {
    const auto b = static_cast<unsigned char>(s[0]);
    size_t n = 0; // continuation bytes
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    char32_t cp = 0;
    if (b <= 0x7F) {
        return {ReferenceUtf8Step::Kind::CodePoint, b, 1};
    } else if (b >= 0xC2 && b <= 0xDF) {
        n = 1;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 2;
        cp = b & 0x0F;
        lo = b == 0xE0 ? 0xA0 : 0x80;
        hi = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 3;
        cp = b & 0x07;
        lo = b == 0xF0 ? 0x90 : 0x80;
        hi = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {ReferenceUtf8Step::Kind::Invalid, 0, 0};
    }
    for (size_t k = 1; k <= n; ++k) {
        if (k >= s.size()) {
            return {ReferenceUtf8Step::Kind::Truncated, 0, 0};
        }
        const auto c = static_cast<unsigned char>(s[k]);
        if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) {
            return {ReferenceUtf8Step::Kind::Invalid, 0, 0};
        }
        cp = cp << 6 | (c & 0x3F);
    }
    return {ReferenceUtf8Step::Kind::CodePoint, cp, n + 1};
}

inline bool IsWellFormedUtf8(std::string_view s) {
    while (!s.empty()) {
        const ReferenceUtf8Step step = ReferenceDecodeUtf8(s);
        if (step.kind != ReferenceUtf8Step::Kind::CodePoint) {
            return false;
        }
        s.remove_prefix(step.length);
    }
    return true;
}

// Whether the UTF-16 text pairs every surrogate half.
inline bool IsWellFormedUtf16(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
        const bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i;
        } else if (high || low) {
            return false;
        }
    }
    return true;
}

// The units with every lone surrogate replaced by U+FFFD, as the lenient conversions read them.
inline std::u16string RepairedUtf16(std::u16string_view units) {
    const auto high = [](char16_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto low = [](char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    std::u16string out;
    for (size_t i = 0; i < units.size(); ++i) {
        if (high(units[i]) && i + 1 < units.size() && low(units[i + 1])) {
            out += units[i];
            out += units[++i];
        } else {
            out += high(units[i]) || low(units[i]) ? u'\uFFFD' : units[i];
        }
    }
    return out;
}

} // namespace kinvarlet
