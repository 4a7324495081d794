/*
 * Converts both record types to and from the common form values, field by field.
 */
#include "panels/entry/EntryList.h"

EntryValues ToEntryValues(const AssetRecord& record) {
    // Snapshots have no category; the constant 0 keeps it from affecting comparisons between their
    // values.
    return {record.year, record.month, record.day, record.amount, 0, record.memo};
}

EntryValues ToEntryValues(const IncomeRecord& record) {
    return {record.year, record.month, record.day, record.amount, record.category, record.memo};
}

void FromEntryValues(const EntryValues& values, AssetRecord& record) {
    record = {values.year, values.month, values.day, values.amount, values.memo};
}

void FromEntryValues(const EntryValues& values, IncomeRecord& record) {
    record = {values.year, values.month, values.day, values.amount, values.category, values.memo};
}
