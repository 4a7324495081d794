#pragma once

// Small helpers for the tests of the entry panels: records in one line, texts and files as bytes
// that read well in failure messages.

#include "store/StoreTestSupport.h"
#include "support/RectPrinting.h"
#include "store/Utf.h"

#include <ostream>
#include <string>

namespace kinvarlet {

namespace entrytest {

inline std::string U8(std::u16string_view text) {
    return Utf16ToUtf8(text);
}

// Records in one line and files as bytes, as the store's tests write them.
using storetest::Asset;
using storetest::Income;
using storetest::ReadBytes;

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

} // namespace kinvarlet
