#pragma once

#include "store/Records.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kinvarlet {

// The income categories' names by stored value (ShownCategory maps any other value).
inline constexpr std::array<std::u16string_view, IncomeCategoryCount> CategoryNames{u"給与", u"副収入", u"その他"};

inline constexpr std::u16string_view CategoryName(int32_t category) {
    return CategoryNames[static_cast<size_t>(ShownCategory(category))];
}

} // namespace kinvarlet
