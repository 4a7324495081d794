/*
 * Copies records of either list into the one shape the form works with, and back.
 */
#include "panels/entry/EntryValues.h"

namespace kinvarlet {

EntryValues ToEntryValues(const AssetRecord& record) {
    // Filled by position, so the order must follow the members of EntryValues; the 0 is category,
    // unused for snapshots.
    return {record.year, record.month, record.day, record.amount, 0, record.memo, record.breakdown};
}

EntryValues ToEntryValues(const IncomeRecord& record) {
    return {record.year, record.month, record.day, record.amount, record.category, record.memo, {}};
}

AssetRecord ToAssetRecord(const EntryValues& values) {
    return {values.year, values.month, values.day, values.amount, values.memo, 0, values.breakdown};
}

IncomeRecord ToIncomeRecord(const EntryValues& values) {
    // The breakdown is left behind, as it belongs to snapshots only.
    return {.year = values.year,
            .month = values.month,
            .day = values.day,
            .category = values.category,
            .amount = values.amount,
            .memo = values.memo};
}

} // namespace kinvarlet
