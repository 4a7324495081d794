#pragma once

#include <string>
#include <string_view>

namespace kinvarlet {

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

} // namespace kinvarlet
