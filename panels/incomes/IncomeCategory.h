#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The income categories by stored value. A stored value outside 0-2 is shown and exported as
// the last one, "その他".
inline constexpr std::array<std::u16string_view, 3> CategoryNames{u"給与", u"副収入", u"その他"};
inline constexpr int32_t OtherCategory = 2;

// The category a stored value is shown as: itself when it is 0, 1 or 2, else OtherCategory.
inline constexpr int32_t ShownCategory(int32_t category) {
    return category >= 0 && category < static_cast<int32_t>(CategoryNames.size()) ? category : OtherCategory;
}

inline constexpr std::u16string_view CategoryName(int32_t category) {
    return CategoryNames[static_cast<size_t>(ShownCategory(category))];
}
