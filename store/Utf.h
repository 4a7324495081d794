#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kinvarlet {

// UTF-8 <-> UTF-16 for paths, config.ini and the legacy reader. The store keeps its texts in
// UTF-16; files and sqlite3_open want UTF-8.

// Lenient: a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// Lenient: every invalid or truncated sequence becomes one U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// The result of reading one code point from UTF-8 bytes.
struct Utf8Step {
    enum class Kind { CodePoint, Invalid, Truncated };
    Kind kind = Kind::Invalid;
    char32_t codePoint = 0;
    size_t length = 0; // bytes taken (CodePoint) or bytes skipped over (Invalid, at least 1)
};

// Strict: rejects overlong forms, surrogates and values above U+10FFFF. Truncated means the bytes
// end in the middle of an otherwise valid sequence.
Utf8Step DecodeUtf8(std::string_view bytes);

inline bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}

inline bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Appends one code point as one or two UTF-16 units.
void AppendUtf16(std::u16string& out, char32_t codePoint);

// A UTF-16 path as the file system wants it. Never throws.
std::filesystem::path ToFsPath(std::u16string_view path);

} // namespace kinvarlet
