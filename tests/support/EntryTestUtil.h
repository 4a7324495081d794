#pragma once

// Small helpers for the tests of the entry panels: records in one line, texts and files as bytes
// that read well in failure messages.

#include "store/StoreTestSupport.h"
#include "support/RectPrinting.h"
#include "store/Utf.h"
#include "ui/ReportRows.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <span>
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

struct ExpectedColumn {
    const char* header;
    int width;
    ReportColumnKind kind;
};

// A history list's column table against the expected one: as many columns, each with its heading,
// width and kind.
inline void ExpectColumns(std::span<const ReportColumn> columns, std::initializer_list<ExpectedColumn> expected) {
    ASSERT_EQ(columns.size(), expected.size()) << "columns";
    size_t i = 0;
    for (const ExpectedColumn& e : expected) {
        SCOPED_TRACE(testing::Message() << "column " << i);
        EXPECT_EQ(U8(columns[i].header), e.header);
        EXPECT_EQ(columns[i].width, e.width);
        EXPECT_EQ(columns[i].kind, e.kind);
        ++i;
    }
}

} // namespace entrytest

} // namespace kinvarlet
