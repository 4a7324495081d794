#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kinvarlet {

// A memo's limit in UTF-16 units as a C buffer would count it, terminator included: at most 63
// units of text.
constexpr int MemoCapacity = 64;

// A memo as the records hold it: at most 63 UTF-16 units. Every memo is copied in with truncation
// to 63 units, never rejected.
//
// Most records have no memo, and a ledger holds hundreds of thousands of records: an empty memo is
// one null pointer, and a text lives in one shared, never-changed block, so that copying a record
// (the lists are copied for the charts and the saves) copies no text.
class Memo {
public:
    Memo() = default;
    Memo(std::u16string_view text) { Assign(text); } // NOLINT: implicit on purpose, memos are texts
    Memo(const Memo& other) noexcept : block_(other.block_) { Retain(); }
    Memo(Memo&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    Memo& operator=(const Memo& other) noexcept {
        Memo copy(other);
        std::swap(block_, copy.block_);
        return *this;
    }
    Memo& operator=(Memo&& other) noexcept {
        Memo moved(std::move(other));
        std::swap(block_, moved.block_);
        return *this;
    }
    ~Memo() { Release(); }

    // Copies at most 63 units. A cut that would leave the high half of a surrogate pair at the
    // end drops that half too, so the stored text is always valid UTF-16.
    void Assign(std::u16string_view text);

    // Never a null pointer, even when empty: a null text binds as SQL NULL, not as ''.
    std::u16string_view View() const {
        return block_ ? std::u16string_view(reinterpret_cast<const char16_t*>(block_ + 1), block_->size)
                      : std::u16string_view(u"");
    }
    std::u16string Str() const { return std::u16string(View()); }

    friend bool operator==(const Memo& a, const Memo& b) { return a.View() == b.View(); }

private:
    // The text's units follow the block in the same allocation.
    struct Block {
        std::atomic<uint32_t> refs;
        uint32_t size;
    };

    void Retain() const noexcept {
        if (block_) {
            block_->refs.fetch_add(1, std::memory_order_relaxed);
        }
    }
    void Release() noexcept;

    Block* block_ = nullptr;
};

// The longest account name of a breakdown line, in UTF-16 units.
inline constexpr size_t AccountNameCapacity = 31;

// One line of a snapshot's breakdown by account (内訳): a bank or brokerage account, a pension, a
// wallet; the amount may be negative (a card debt).
struct BreakdownLine {
    std::u16string account; // trimmed, not empty, at most AccountNameCapacity units
    int64_t amount = 0;     // whole yen

    friend bool operator==(const BreakdownLine&, const BreakdownLine&) = default;
};

// A snapshot's lines in their order; empty for a snapshot without a breakdown. A breakdown a
// record holds always adds up exactly to the record's amount: the loads drop any other.
using Breakdown = std::vector<BreakdownLine>;

// One snapshot of the household's total assets.
struct AssetRecord {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int64_t amount = 0; // whole yen
    Memo memo;
    // The table row that holds the record (its id), 0 while no row does. Never shown, and not one
    // of the record's values: records are equal when their values are, whatever rows hold them.
    int64_t rowId = 0;
    // The lines the total is made of, kept in a table of their own (asset_breakdown); one of the
    // record's values.
    Breakdown breakdown{};

    friend bool operator==(const AssetRecord& a, const AssetRecord& b) {
        return SameRowValues(a, b) && a.breakdown == b.breakdown;
    }
    // The values the snapshot's own row holds: all of them but the breakdown.
    friend bool SameRowValues(const AssetRecord& a, const AssetRecord& b) {
        return a.year == b.year && a.month == b.month && a.day == b.day && a.amount == b.amount &&
               a.memo == b.memo;
    }
};

// The income categories: 0 給与, 1 副収入, 2 その他. A stored value outside 0-2 is read, shown and
// exported as the last one.
inline constexpr int32_t IncomeCategoryCount = 3;
inline constexpr int32_t OtherCategory = 2;

// The category a stored value stands for: itself when it is 0, 1 or 2, else OtherCategory.
inline constexpr int32_t ShownCategory(int32_t category) {
    return category >= 0 && category < IncomeCategoryCount ? category : OtherCategory;
}

// The categories' names by stored value, as the lists, the form and the export show them.
inline constexpr std::array<std::u16string_view, IncomeCategoryCount> CategoryNames{u"給与", u"副収入", u"その他"};

inline constexpr std::u16string_view CategoryName(int32_t category) {
    return CategoryNames[static_cast<size_t>(ShownCategory(category))];
}

// One income received on one day. category: 0 給与, 1 副収入, 2 その他.
struct IncomeRecord {
    // The four 32-bit fields first: no padding, 40 bytes a record.
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t category = 0;
    int64_t amount = 0; // whole yen
    Memo memo;
    int64_t rowId = 0; // as in AssetRecord: not one of the values

    friend bool operator==(const IncomeRecord& a, const IncomeRecord& b) {
        return a.year == b.year && a.month == b.month && a.day == b.day && a.amount == b.amount &&
               a.category == b.category && a.memo == b.memo;
    }
    // An income's row holds all its values.
    friend bool SameRowValues(const IncomeRecord& a, const IncomeRecord& b) { return a == b; }
};
static_assert(sizeof(void*) != 8 || sizeof(IncomeRecord) == 40, "an income record packs into 40 bytes");

// The packed date: year*10000 + month*100 + day in signed 32-bit arithmetic (wrapping, as the
// stored column does, rather than undefined for absurd years).
int32_t PackYmd(int32_t year, int32_t month, int32_t day);
void UnpackYmd(int32_t ymd, int32_t& year, int32_t& month, int32_t& day);

template <typename Record> int32_t RecordYmd(const Record& r) {
    return PackYmd(r.year, r.month, r.day);
}

// A date as the program writes it in its lists and files: "%04d/%02d/%02d", as in 2026/04/03.
std::u16string FormatSlashDate(int32_t year, int32_t month, int32_t day);

} // namespace kinvarlet
