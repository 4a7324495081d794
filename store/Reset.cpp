#include "store/Reset.h"

#include "store/DataStore.h"

bool ResetAllData(DataStore& store) {
    store.ledger.AssetList.clear();
    store.ledger.IncomeList.clear();
    const bool assetsSaved = SaveAssets(store);
    const bool incomesSaved = SaveIncomes(store);
    if (assetsSaved && incomesSaved) {
        return true;
    }
    LoadAssets(store.db, store.ledger.AssetList);
    LoadIncomes(store.db, store.ledger.IncomeList);
    // The file holds what it held: no later save may take the lists read back (or left empty by
    // a read that failed) for changes to write over it.
    store.assetsPending = false;
    store.incomesPending = false;
    return false;
}
