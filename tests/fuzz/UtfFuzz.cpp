// The UTF-8 / UTF-16 helpers. Invariants:
// - DecodeUtf8 agrees with the table of well-formed sequences on the kind of the first sequence,
//   its code point and its length; an invalid sequence skips at least one byte and never more
//   than there are;
// - Utf8ToUtf16 always gives well-formed UTF-16, and on well-formed UTF-8 it round-trips back
//   to the same bytes through Utf16ToUtf8;
// - Utf16ToUtf8 always gives well-formed UTF-8, which reads back as the original units with
//   every lone surrogate replaced by U+FFFD;
// - AppendUtf16 writes one unit below U+10000 and a surrogate pair above.
#include "FuzzSupport.h"
#include "Utf8Reference.h"

#include "store/Utf.h"

#include <string>

namespace kinvarlet {

namespace {

void CheckDecodeStep(std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    const Utf8Step step = DecodeUtf8(bytes);
    const ReferenceUtf8Step expected = ReferenceDecodeUtf8(bytes);
    switch (expected.kind) {
    case ReferenceUtf8Step::Kind::CodePoint:
        FUZZ_CHECK(step.kind == Utf8Step::Kind::CodePoint);
        FUZZ_CHECK(step.codePoint == expected.codePoint);
        FUZZ_CHECK(step.length == expected.length);
        break;
    case ReferenceUtf8Step::Kind::Invalid:
        FUZZ_CHECK(step.kind == Utf8Step::Kind::Invalid);
        FUZZ_CHECK(step.length >= 1 && step.length <= bytes.size());
        break;
    case ReferenceUtf8Step::Kind::Truncated:
        FUZZ_CHECK(step.kind == Utf8Step::Kind::Truncated);
        break;
    }
}

} // namespace

} // namespace kinvarlet

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kinvarlet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Every suffix start, so sequences at any offset are held to the table.
    for (size_t i = 0; i < bytes.size() && i < 64; ++i) {
        CheckDecodeStep(bytes.substr(i));
    }

    const std::u16string fromBytes = Utf8ToUtf16(bytes);
    FUZZ_CHECK(IsWellFormedUtf16(fromBytes));
    const std::string back = Utf16ToUtf8(fromBytes);
    FUZZ_CHECK(IsWellFormedUtf8(back));
    if (IsWellFormedUtf8(bytes)) {
        FUZZ_CHECK(back == bytes);
    } else {
        FUZZ_CHECK(!fromBytes.empty());
        FUZZ_CHECK(fromBytes.find(u'\uFFFD') != std::u16string::npos);
    }

    // The same bytes read as UTF-16LE units.
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    const std::string utf8 = Utf16ToUtf8(units);
    FUZZ_CHECK(IsWellFormedUtf8(utf8));
    FUZZ_CHECK(Utf8ToUtf16(utf8) == RepairedUtf16(units));

    if (size >= 4) {
        char32_t cp = 0;
        for (int i = 0; i < 4; ++i) {
            cp = cp << 8 | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
        }
        cp %= 0x110000;
        if (cp < 0xD800 || cp > 0xDFFF) {
            std::u16string out = u"x";
            AppendUtf16(out, cp);
            FUZZ_CHECK(out.size() == (cp < 0x10000 ? 2u : 3u));
            FUZZ_CHECK(IsWellFormedUtf16(out));
            const std::string encoded = Utf16ToUtf8(out.substr(1));
            const ReferenceUtf8Step step = ReferenceDecodeUtf8(encoded);
            FUZZ_CHECK(step.kind == ReferenceUtf8Step::Kind::CodePoint && step.codePoint == cp &&
                       step.length == encoded.size());
        }
    }
    return 0;
}
