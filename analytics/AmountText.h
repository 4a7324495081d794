#pragma once

#include "analytics/Tone.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kinvarlet {

// Texts of yen amounts and of changes between snapshots, as UTF-16, and the amounts the user types
// in. Symbols that look alike are distinct code points and matter: U+FFE5 ￥, U+FF0B ＋, U+2212 −,
// U+00B1 ±, U+25B2 ▲, U+25BC ▼, U+2015 ―. No text here is ever cut: the longest is 30 units.
namespace AmountSymbol {
constexpr char16_t Yen = u'\uFFE5';
constexpr char16_t FullwidthPlus = u'\uFF0B';
constexpr char16_t Minus = u'\u2212';
constexpr char16_t PlusMinus = u'\u00B1';
constexpr char16_t RiseArrow = u'\u25B2';
constexpr char16_t FallArrow = u'\u25BC';
constexpr char16_t NoValue = u'\u2015';
} // namespace AmountSymbol

// "￥" and the digits of |amount| grouped by three with ","; the sign is dropped (each caller
// writes its own). 1234567 gives ￥1,234,567; -5000 gives ￥5,000.
std::u16string FormatYen(int64_t amount);

// FormatYen with the sign kept: an ASCII "-" right after the yen sign, as in ￥-123,456.
std::u16string FormatYenSigned(int64_t amount);

// Where a change between a snapshot and the next older one is shown. They differ in the plus sign,
// in what "no change" reads and in what the oldest snapshot reads.
enum class ChangeTextKind {
    DashboardValue,   // 前回比 card, value line: ▲ ＋￥… / ▼ −￥… / ▲ ＋￥0 / ―
    DashboardPercent, // 前回比 card, percentage line: ＋ 12.5% / − 25.0% / ＋ 0.0% / ―
    RecentList,       // dashboard history list: ▲ ＋￥… / ▼ −￥… / ― / ―
    AssetHistory,     // asset history list: ▲ +￥… / ▼ −￥… / ±0 / −（初回）
};

// The change text of a snapshot worth `newer` against the next older one worth `older`
// (std::nullopt for the oldest snapshot). The difference is taken exactly, even where it would
// overflow 64 bits.
std::u16string FormatChangeText(ChangeTextKind kind, int64_t newer, std::optional<int64_t> older);

// (newer - older) / older * 100 in doubles, or 0 when older is 0 or below.
double ChangePercent(int64_t newer, int64_t older);

// The spending card's asset change: ＋￥… above 0, −￥… below 0, ±0 at 0.
std::u16string FormatAssetChange(int64_t change);

// The spending card's spending: ￥… at 0 or above, −￥… below 0.
std::u16string FormatSpending(int64_t spending);

// The share of the income kept, change ÷ income in percent with one decimal: "12.3%", "−4.5%"
// (U+2212; a figure that rounds to 0.0 has no sign), "―" when the income is 0.
std::u16string FormatSavingRate(int64_t change, int64_t income);

// A change text starting with ▲ is drawn in Rise, one starting with ▼ in Fall; any other text
// (std::nullopt) keeps the normal text tone of wherever it is shown.
std::optional<Tone> ChangeTextTone(std::u16string_view text);

// Spending card: the asset change is Rise above 0, Fall below 0, Primary at 0; the spending is
// Rise when negative (assets grew by more than the income), else Primary.
Tone AssetChangeTone(int64_t change);
Tone SpendingTone(int64_t spending);

// Amounts as the user types them into an entry form: the rule the form is sent by, and what the
// field lets in.

// How many UTF-16 units of the amount field are read; anything after them is never looked at.
inline constexpr int AmountFieldCapacity = 31;

// The one rule for an amount typed into an entry form. Commas are dropped wherever they stand;
// what is left must be one or more ASCII digits worth more than zero. A value beyond the 64-bit
// range is held at 9223372036854775807. A rejected text gives std::nullopt.
std::optional<int64_t> ParseAmountText(std::u16string_view text);

// What the amount field lets in from typing or an input method: the digits of the text, full-width
// ones (as a Japanese input method commits them) turned into ASCII, everything else left out.
std::u16string AmountFieldDigits(std::u16string_view text);

} // namespace kinvarlet
