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
using storetest::Hex;
using storetest::Income;
using storetest::ReadBytes;

} // namespace entrytest

} // namespace kinvarlet
