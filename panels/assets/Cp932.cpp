#include "panels/assets/Cp932.h"

#include "store/Utf.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace kinvarlet {

namespace {

iconv_t Handle(void* handle) {
    return static_cast<iconv_t>(handle);
}

// Bytes of the UTF-8 sequence starting with lead (the input is always valid UTF-8).
size_t SequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

Cp932Encoder::Cp932Encoder() {
    const iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd != reinterpret_cast<iconv_t>(-1)) {
        handle_ = cd;
    }
}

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

} // namespace kinvarlet
