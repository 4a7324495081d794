#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kinvarlet {

// The conversions of the CSV export: UTF-16 to Windows code page 932 and back.

// UTF-16 to Windows code page 932 (iconv's "CP932", which holds what Windows' code page holds,
// U+FF5E included). Every character the code page cannot hold becomes one "?", and the rest of
// the text converts as usual.
class Cp932Encoder {
public:
    Cp932Encoder();
    ~Cp932Encoder();
    Cp932Encoder(const Cp932Encoder&) = delete;
    Cp932Encoder& operator=(const Cp932Encoder&) = delete;

    // False when the system has no converter for code page 932.
    bool Valid() const { return handle_ != nullptr; }
    std::string Encode(std::u16string_view text);

private:
    void* handle_ = nullptr; // iconv_t
};

// Windows code page 932 to UTF-16, one whole line at a time, as the asset export is read back.
class Cp932Decoder {
public:
    Cp932Decoder();
    ~Cp932Decoder();
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    // False when the system has no converter for code page 932.
    bool Valid() const { return handle_ != nullptr; }
    // Nothing when the bytes are not code page 932 text.
    std::optional<std::u16string> Decode(std::string bytes);

private:
    void* handle_ = nullptr; // iconv_t
};

} // namespace kinvarlet
