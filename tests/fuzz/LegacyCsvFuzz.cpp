// The old CSV data file reader on arbitrary file contents. Invariants:
// - an existing regular file always opens, and records are only ever appended;
// - every record read has a valid date (year > 0, month 1-12, day 1-31) and a memo of at most 63
//   units that is valid UTF-16 (no half of a surrogate pair on its own);
// - the encoding does not change what is read: a file that is valid UTF-8 throughout reads the
//   same records as the same text written as UTF-16LE with its byte-order mark.
#include "FuzzSupport.h"
#include "Utf8Reference.h"

#include "store/LegacyCsv.h"
#include "store/Utf.h"

#include <string>
#include <vector>

namespace kinvarlet {

namespace {

std::vector<AssetRecord> Import(const std::string& path) {
    std::vector<AssetRecord> list(1);
    list[0].year = -7;
    list[0].memo.Assign(u"already here");
    const AssetRecord before = list[0];
    FUZZ_CHECK(ImportLegacyCsv(Utf8ToUtf16(path), list));
    FUZZ_CHECK(!list.empty() && list[0] == before);
    list.erase(list.begin());
    return list;
}

} // namespace

} // namespace kinvarlet

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kinvarlet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = ScratchPath("data.csv");
    WriteFileBytes(path, bytes);
    const std::vector<AssetRecord> records = Import(path);

    for (const AssetRecord& r : records) {
        FUZZ_CHECK(r.year > 0);
        FUZZ_CHECK(r.month >= 1 && r.month <= 12);
        FUZZ_CHECK(r.day >= 1 && r.day <= 31);
        FUZZ_CHECK(r.memo.View().size() <= MemoCapacity - 1);
        FUZZ_CHECK(IsWellFormedUtf16(r.memo.View()));
    }

    std::string_view text = bytes;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    if (IsWellFormedUtf8(text)) {
        std::string utf16 = "\xFF\xFE";
        for (const char16_t u : Utf8ToUtf16(text)) {
            utf16 += static_cast<char>(u & 0xFF);
            utf16 += static_cast<char>(u >> 8);
        }
        const std::string widePath = ScratchPath("data-utf16.csv");
        WriteFileBytes(widePath, utf16);
        FUZZ_CHECK(Import(widePath) == records);
    }
    return 0;
}
