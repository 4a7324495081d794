#pragma once

#include "store/Records.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace kinvarlet {

// The whole of the data in memory. Both lists are kept newest first (ymd descending); among
// records of one date the order is whatever the last load or insertion produced.
struct Ledger {
    std::vector<AssetRecord> AssetList;
    std::vector<IncomeRecord> IncomeList;
};

// Appends at the end without sorting (seed data and the legacy reader append in order).
void AppendAsset(Ledger& ledger, int32_t year, int32_t month, int32_t day, int64_t amount,
                 std::u16string_view memo);
void AppendIncome(Ledger& ledger, int32_t year, int32_t month, int32_t day, int64_t amount,
                  int32_t category, std::u16string_view memo);

// Inserts before the first record whose ymd is less than or equal to the new one's, so a new
// record goes in front of every record of its date. Returns the position it took.
size_t InsertAssetSorted(Ledger& ledger, const AssetRecord& record);
size_t InsertIncomeSorted(Ledger& ledger, const IncomeRecord& record);

} // namespace kinvarlet
