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
