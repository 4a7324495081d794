#pragma once

// Records and ledgers in one line: shared by every test executable, the core's included.

#include "store/Ledger.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kinvarlet {

inline AssetRecord Asset(int32_t year, int32_t month, int32_t day, int64_t amount,
                         std::u16string_view memo = u"") {
    Ledger ledger;
    AppendAsset(ledger, year, month, day, amount, memo);
    return ledger.AssetList.front();
}

inline IncomeRecord Income(int32_t year, int32_t month, int32_t day, int64_t amount, int32_t category = 0,
                           std::u16string_view memo = u"") {
    Ledger ledger;
    AppendIncome(ledger, year, month, day, amount, category, memo);
    return ledger.IncomeList.front();
}

// A ledger kept newest first, as the program keeps it, whatever the order given.
inline Ledger LedgerOf(std::initializer_list<AssetRecord> assets,
                       std::initializer_list<IncomeRecord> incomes = {}) {
    Ledger ledger;
    for (const AssetRecord& a : assets) {
        InsertAssetSorted(ledger, a);
    }
    for (const IncomeRecord& i : incomes) {
        InsertIncomeSorted(ledger, i);
    }
    return ledger;
}

} // namespace kinvarlet
