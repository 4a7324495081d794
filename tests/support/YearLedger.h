#pragma once

// The ledger of the year list's worked example, figured by hand in the tests that use it:
//   snapshots 2023-12-02 ￥1,000,000, 2024-01-11 ￥1,100,000, 2024-12-27 ￥2,000,000,
//             2025-01-06 ￥2,100,000, 2025-06-30 ￥2,500,000 (the latest);
//   incomes of all three categories (and a stored category 7, shown as その他) in 2023 to 2026,
//   one of them after the latest snapshot in its year. Today is 2026-02-10.
//   2024-01-01 lies 30 of the 40 days from 12-02 to 01-11: ￥1,075,000; 2025-01-01 lies 5 of the 10
//   days from 12-27 to 01-06: ￥2,050,000.

#include "store/LocalTime.h"
#include "support/TestRecords.h"

namespace kinvarlet {

inline Ledger WorkedYearLedger() {
    return LedgerOf({Asset(2023, 12, 2, 1000000), Asset(2024, 1, 11, 1100000), Asset(2024, 12, 27, 2000000),
                     Asset(2025, 1, 6, 2100000), Asset(2025, 6, 30, 2500000)},
                    {Income(2023, 12, 25, 300000, 0), Income(2024, 1, 25, 300000, 0), Income(2024, 6, 10, 50000, 1),
                     Income(2024, 12, 10, 700000, 0), Income(2024, 12, 31, 12345, 7), Income(2025, 1, 25, 310000, 0),
                     Income(2025, 3, 15, 40000, 1), Income(2025, 6, 30, 5000, 2), Income(2025, 7, 25, 310000, 0),
                     Income(2026, 1, 20, 320000, 0)});
}

inline constexpr LocalTime WorkedYearToday{2026, 2, 10, 9, 0, 0};

} // namespace kinvarlet
