#pragma once

#include "app/Rect.h"
#include "panels/graph/ChartCommon.h"
#include "store/Ledger.h"

#include <QString>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

inline AssetRecord Asset(int32_t year, int32_t month, int32_t day, int64_t amount) {
    AssetRecord r;
    r.year = year;
    r.month = month;
    r.day = day;
    r.amount = amount;
    return r;
}

inline IncomeRecord Income(int32_t year, int32_t month, int32_t day, int64_t amount, int32_t category = 0) {
    IncomeRecord r;
    r.year = year;
    r.month = month;
    r.day = day;
    r.amount = amount;
    r.category = category;
    return r;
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

inline std::vector<std::u16string> TextsOf(const std::vector<ChartText>& labels) {
    std::vector<std::u16string> texts;
    for (const ChartText& label : labels) {
        texts.push_back(label.text);
    }
    return texts;
}

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
