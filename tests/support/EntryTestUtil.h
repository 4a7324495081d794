#pragma once

// Small helpers for the tests of the entry panels: records in one line, texts and files as bytes
// that read well in failure messages.

#include "app/Rect.h"
#include "store/Records.h"
#include "store/Utf.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
}

namespace entrytest {

inline std::string U8(std::u16string_view text) {
    return Utf16ToUtf8(text);
}

inline AssetRecord Asset(int32_t y, int32_t m, int32_t d, int64_t amount, std::u16string_view memo = u"") {
    AssetRecord r;
    r.year = y;
    r.month = m;
    r.day = d;
    r.amount = amount;
    r.memo = memo;
    return r;
}

inline IncomeRecord Income(int32_t y, int32_t m, int32_t d, int64_t amount, int32_t category,
                           std::u16string_view memo = u"") {
    IncomeRecord r;
    r.year = y;
    r.month = m;
    r.day = d;
    r.amount = amount;
    r.category = category;
    r.memo = memo;
    return r;
}

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bytes as lower-case hex pairs separated by spaces: "e6 97 a5".
inline std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (!out.empty()) {
            out += ' ';
        }
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

} // namespace entrytest
