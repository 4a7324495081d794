#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kinvarlet {

// A small INI reader and writer for config.ini. The file is UTF-8 (a leading byte-order mark is
// accepted and kept); section and key names match ignoring ASCII case.

// The longest value ReadIniValue hands back, in UTF-16 units.
constexpr size_t IniValueCapacity = 259;

// A value as read, and whether the file holds more of it than was read.
struct IniValue {
    std::u16string text; // at most IniValueCapacity units
    bool cut = false;    // the value in the file is longer than text
};

// The value of key in section, surrounding blanks and one pair of enclosing quotes removed, cut to
// IniValueCapacity units. A missing file, section or key reads as "".
IniValue ReadIniValue(const std::u16string& file, std::u16string_view section, std::u16string_view key);

// Whether a value written now would be read back exactly as it is: it fits IniValueCapacity, holds
// no line break and neither begins nor ends with a blank or a quote that reading would drop.
bool ReadsBackWhole(std::u16string_view value);

// Sets key in section to value, adding the section or the key when missing. Every other line of
// the file is kept as it was. The file is replaced in one step (written beside it, then renamed),
// so a failed write leaves the old file whole. False when it cannot be written, when a name or
// the value holds a line break (which would add lines of its own to the file), or when a name would
// not read back as itself: blanks at either end, a section holding "]", a key holding "=" or
// starting with "[", ";" or "#".
bool WriteIniString(const std::u16string& file, std::u16string_view section, std::u16string_view key,
                    std::u16string_view value);

} // namespace kinvarlet
