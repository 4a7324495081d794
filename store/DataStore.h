#pragma once

#include "store/Database.h"
#include "store/DatabaseLock.h"
#include "store/Ledger.h"
#include "store/StoragePaths.h"

#include <cstddef>

namespace kinvarlet {

// Everything the program keeps: the lists, where they live, the open connection and the lock that
// keeps other copies of the program off the file. One instance is owned by the application and
// handed to the panels by reference.
struct DataStore {
    Ledger ledger;
    StoragePaths paths;
    DatabaseHandle db;
    // A list whose last save failed: the file does not hold it, and the next save of that list,
    // or the shutdown, writes its whole table.
    bool assetsPending = false;
    bool incomesPending = false;
    DatabaseLock lock;
};

// Writes the whole list to its table (rows that did not change are kept as they are), as the
// commands that replace a list do; the list is pending afterwards exactly when this fails.
bool SaveAssets(DataStore& store);
bool SaveIncomes(DataStore& store);

// Writes every list a failed save left pending. True when nothing is pending any more: at once,
// writing nothing, when every change was saved.
bool SavePending(DataStore& store);

// One change of a list, made in the list and written to the file as that one row, in a
// transaction of its own: the record inserted newest first among its date, the record at index
// replaced by one placed as a new one would be, or the record at index removed. An index outside
// the list changes nothing and gives false. A list that is pending is written whole instead,
// which retries what failed. True when the file holds the list; otherwise the change stays in
// the list and the list is pending.
bool RegisterAsset(DataStore& store, const AssetRecord& record);
bool UpdateAsset(DataStore& store, size_t index, const AssetRecord& record);
bool DeleteAsset(DataStore& store, size_t index);
bool RegisterIncome(DataStore& store, const IncomeRecord& record);
bool UpdateIncome(DataStore& store, size_t index, const IncomeRecord& record);
bool DeleteIncome(DataStore& store, size_t index);

} // namespace kinvarlet
