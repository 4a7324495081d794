#pragma once

#include "store/Database.h"
#include "store/Ledger.h"
#include "store/StoragePaths.h"

// Everything the program keeps: the lists, where they live and the open connection. One instance
// is owned by the application and handed to the panels by reference.
struct DataStore {
    Ledger ledger;
    StoragePaths paths;
    DatabaseHandle db;
};

// Convenience: save one list of the store to its table.
inline bool SaveAssets(DataStore& store) {
    return SaveAssets(store.db, store.ledger.AssetList);
}
inline bool SaveIncomes(DataStore& store) {
    return SaveIncomes(store.db, store.ledger.IncomeList);
}
