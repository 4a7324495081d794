#include "store/Cp932.h"

#include "store/Utf.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace kinvarlet {

namespace {

iconv_t Handle(void* handle) {
    return static_cast<iconv_t>(handle);
}

// The converter from one encoding to another, or none when the system has no such converter.
void* OpenConverter(const char* to, const char* from) {
    const iconv_t cd = iconv_open(to, from);
    return cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd;
}

// Bytes of the UTF-8 sequence starting with lead (the input is always valid UTF-8).
size_t SequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

Cp932Encoder::Cp932Encoder() : handle_(OpenConverter("CP932", "UTF-8")) {}

Cp932Encoder::~Cp932Encoder() {
    if (handle_) {
        iconv_close(Handle(handle_));
    }
}

std::string Cp932Encoder::Encode(std::u16string_view text) {
    if (!handle_) {
        return {};
    }
    // Lone surrogates arrive as U+FFFD, which code page 932 does not hold either: one "?" each.
    std::string in = Utf16ToUtf8(text);
    // No character takes more than two bytes in code page 932, nor fewer than one in UTF-8.
    std::string out(in.size() * 2, '\0');
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    iconv(Handle(handle_), nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(Handle(handle_), &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) {
            break;
        }
        if (errno != EILSEQ && errno != EINVAL) {
            break; // cannot happen with the room reserved above; keep what was converted
        }
        // The character at inPtr has no form in the code page: replace it and go on after it.
        const size_t skip = std::min(SequenceLength(static_cast<unsigned char>(*inPtr)), inLeft);
        inPtr += skip;
        inLeft -= skip;
        *outPtr++ = '?';
        --outLeft;
    }
    out.resize(out.size() - outLeft);
    return out;
}

Cp932Decoder::Cp932Decoder() : handle_(OpenConverter("UTF-8", "CP932")) {}

Cp932Decoder::~Cp932Decoder() {
    if (handle_) {
        iconv_close(Handle(handle_));
    }
}

std::optional<std::u16string> Cp932Decoder::Decode(std::string bytes) {
    if (!handle_) {
        return std::nullopt;
    }
    std::string out(bytes.size() * 3, '\0'); // no character takes more than 3 bytes in UTF-8
    char* in = bytes.data();
    size_t inLeft = bytes.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    iconv(Handle(handle_), nullptr, nullptr, nullptr, nullptr);
    if (iconv(Handle(handle_), &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
        iconv(Handle(handle_), nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return Utf8ToUtf16(out);
}

} // namespace kinvarlet
