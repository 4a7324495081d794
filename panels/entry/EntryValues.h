#pragma once

#include "store/Records.h"

#include <cstddef>
#include <cstdint>

namespace kinvarlet {

// What an entry form holds: a record of either list. category means something for incomes only
// and stays 0 for snapshots, breakdown for snapshots only. Each panel turns it into its own record
// and back.
struct EntryValues {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int64_t amount = 0;
    int32_t category = 0;
    Memo memo;
    Breakdown breakdown{};

    friend bool operator==(const EntryValues&, const EntryValues&) = default;
};

EntryValues ToEntryValues(const AssetRecord& record);
EntryValues ToEntryValues(const IncomeRecord& record);
AssetRecord ToAssetRecord(const EntryValues& values);
IncomeRecord ToIncomeRecord(const EntryValues& values);

} // namespace kinvarlet
