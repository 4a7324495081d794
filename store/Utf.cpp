/*
 * Converts text between UTF-8 and UTF-16, putting U+FFFD where the input is malformed. Towards
 * UTF-8, Utf16ToUtf8 joins surrogate pairs into code points and encodes them with AppendUtf8.
 * Towards UTF-16, Utf8ToUtf16 calls the strict DecodeUtf8 repeatedly, advances by the length it
 * reports and passes code points to AppendUtf16. No state is kept between calls.
 */
#include "store/Utf.h"

namespace kinvarlet {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The lead byte tells the sequence length and later bytes carry six bits apiece, so U+20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // A lower bound: a unit yields at least one byte, and non-ASCII text grows past it.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Ten bits come from each half. D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, plus
            // 0x10000 is U+1F600.
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(u - 0xD800) << 10) |
                                           static_cast<char32_t>(text[i + 1] - 0xDC00));
            AppendUtf8(out, cp);
            // The low half is used up too; without this step it would be read again as a lone
            // surrogate.
            ++i;
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

Utf8Step DecodeUtf8(std::string_view bytes) {
    Utf8Step step;
    if (bytes.empty()) {
        step.kind = Utf8Step::Kind::Truncated;
        return step;
    }
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    size_t need = 0;
    char32_t cp = 0;
    // The second byte's allowed range excludes overlong forms, surrogates and values past U+10FFFF.
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (b0 < 0x80) {
        step.kind = Utf8Step::Kind::CodePoint;
        step.codePoint = b0;
        step.length = 1;
        return step;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) {
            lo = 0xA0;
        } else if (b0 == 0xED) {
            hi = 0x9F;
        }
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) {
            lo = 0x90;
        } else if (b0 == 0xF4) {
            hi = 0x8F;
        }
    } else {
        // Continuation bytes (80..BF), C0 and C1, which could only begin overlong forms, and
        // F5..FF cannot start a sequence.
        step.kind = Utf8Step::Kind::Invalid;
        step.length = 1;
        return step;
    }
    for (size_t k = 1; k <= need; ++k) {
        if (k >= bytes.size()) {
            step.kind = Utf8Step::Kind::Truncated;
            // The k bytes present were all valid, so the whole tail is skipped as one unit.
            step.length = k;
            return step;
        }
        const auto b = static_cast<unsigned char>(bytes[k]);
        // Only the second byte has a narrowed range. ED A0 80 would spell U+D800, and A0 is above
        // the limit of 9F set for ED.
        const bool inRange = k == 1 ? (b >= lo && b <= hi) : IsContinuation(b);
        if (!inRange) {
            step.kind = Utf8Step::Kind::Invalid;
            // The offending byte is not counted, so it is decoded afresh: E2 82 41 skips two bytes
            // and keeps the "A".
            step.length = k;
            return step;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    step.kind = Utf8Step::Kind::CodePoint;
    step.codePoint = cp;
    step.length = need + 1;
    return step;
}

void AppendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
    } else {
        // Leaves at most 20 bits for code points up to U+10FFFF, ten for each surrogate.
        const char32_t v = codePoint - 0x10000;
        out += static_cast<char16_t>(0xD800 + (v >> 10));
        out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    }
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const Utf8Step step = DecodeUtf8(text.substr(i));
        if (step.kind == Utf8Step::Kind::CodePoint) {
            AppendUtf16(out, step.codePoint);
            i += step.length;
        } else {
            AppendUtf16(out, Replacement);
            // Length 0 comes only from empty input, which the loop condition excludes; the
            // fallback of 1 guarantees progress regardless.
            i += step.length == 0 ? 1 : step.length;
        }
    }
    return out;
}

std::filesystem::path ToFsPath(std::u16string_view path) {
#ifdef _WIN32
    return std::filesystem::path(std::u16string(path));
#else
    // The native form is bytes; handing them over as-is never throws.
    return std::filesystem::path(Utf16ToUtf8(path));
#endif
}

} // namespace kinvarlet
