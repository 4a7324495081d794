#pragma once

#include "store/Records.h"

#include <cstdint>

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

#include "analytics/MonthSummary.h"

#include <ostream>

// Readable failures: every field of a summary, in order.
inline void PrintTo(const MonthSummary& s, std::ostream* os) {
    *os << "{" << s.year << "-" << s.month << " start " << s.startYmd << " end " << s.endYmd
        << (s.isCutOff ? " cut" : "") << (s.isComputable ? " computable" : " not-computable") << " assets "
        << s.assetsAtStart << ".." << s.assetsAtEnd << " change " << s.assetChange << " income "
        << s.incomeTotal << "/" << s.incomeToEnd << " spending " << s.spending << " snapshots "
        << s.snapshotCount << "}";
}
