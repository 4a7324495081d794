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
    return false;
}
