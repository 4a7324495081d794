/*
 * Adds records to the two in-memory lists, either at the end as given or, through one shared
 * template, at the position their date calls for.
 */
#include "store/Ledger.h"

namespace kinvarlet {

namespace {

template <typename Record> size_t InsertSorted(std::vector<Record>& list, const Record& record) {
    const int32_t key = RecordYmd(record);
    size_t pos = 0;
    // The scan relies on descending keys: with 9, 5, 5, 2 a new 5 stops at position 1, and a new 1
    // runs to the end, position 4.
    while (pos < list.size() && key < RecordYmd(list[pos])) {
        ++pos;
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(pos), record);
    return pos;
}

} // namespace

// No date search here: keeping the order InsertSorted relies on is left to the caller.
void AppendAsset(Ledger& ledger, int32_t year, int32_t month, int32_t day, int64_t amount,
                 std::u16string_view memo) {
    AssetRecord r;
    r.year = year;
    r.month = month;
    r.day = day;
    r.amount = amount;
    r.memo.Assign(memo);
    ledger.AssetList.push_back(r);
}

void AppendIncome(Ledger& ledger, int32_t year, int32_t month, int32_t day, int64_t amount,
                  int32_t category, std::u16string_view memo) {
    IncomeRecord r;
    r.year = year;
    r.month = month;
    r.day = day;
    r.amount = amount;
    r.category = category;
    r.memo.Assign(memo);
    ledger.IncomeList.push_back(r);
}

size_t InsertAssetSorted(Ledger& ledger, const AssetRecord& record) {
    return InsertSorted(ledger.AssetList, record);
}

size_t InsertIncomeSorted(Ledger& ledger, const IncomeRecord& record) {
    return InsertSorted(ledger.IncomeList, record);
}

} // namespace kinvarlet
