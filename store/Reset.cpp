#include "store/Reset.h"

#include "store/DataStore.h"

namespace kinvarlet {

bool ResetAllData(DataStore& store) {
    // Both tables (and the breakdowns' lines) are emptied in one transaction, so a reset happens whole or not at all: when it
    // fails the file holds what it held and the lists stay as they were, with nothing to read
    // back (a file that cannot be written often cannot be read either, and empty lists saved
    // later would wipe the data the user was told are kept).
    DatabaseHandle& db = store.db;
    if (!ExecSql(db, "BEGIN IMMEDIATE;")) {
        return false;
    }
    if (ExecSql(db, "DELETE FROM assets;") && ExecSql(db, "DELETE FROM incomes;") &&
        ExecSql(db, "DELETE FROM asset_breakdown;") && ExecSql(db, "COMMIT;")) {
        store.ledger.AssetList.clear();
        store.ledger.IncomeList.clear();
        ListsWrittenWhole(store); // the file holds the empty lists
        return true;
    }
    ExecSql(db, "ROLLBACK;");
    return false;
}

} // namespace kinvarlet
