#pragma once

#include <QString>

#include <string_view>

namespace kinvarlet {

// The core hands out its texts as UTF-16; this is the one way they become Qt's strings.
inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kinvarlet
