#include "store/Startup.h"

#include "store/LegacyCsv.h"
#include "store/PrivateFiles.h"
#include "store/SafetyCopy.h"
#include "store/Utf.h"
#include "store/WorkFiles.h"
#include "store/Statement.h"
#include "store/TableWrites.h"

#include <optional>
#include <vector>

namespace kinvarlet {

namespace {

// The number of asset rows, or nothing when the count cannot be read.
std::optional<int64_t> CountAssetRows(DatabaseHandle& db) {
    Statement count(db.get(), "SELECT COUNT(*) FROM assets;");
    if (!count || count.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return sqlite3_column_int64(count.get(), 0);
}

// The one-time import of an old CSV data file into an empty asset table. False only when the
// table cannot be counted: the import could then land on top of rows the table holds.
bool MigrateLegacyCsv(DatabaseHandle& db, const std::u16string& legacyCsvPath) {
    if (legacyCsvPath.empty()) {
        return true;
    }
    const std::optional<int64_t> rows = CountAssetRows(db);
    if (!rows) {
        return false;
    }
    if (*rows == 0) {
        // The list is filled from the table afterwards, in the table's order. A save that fails
        // leaves the table empty, as a file that could not be imported would.
        std::vector<AssetRecord> imported;
        if (ImportLegacyCsv(legacyCsvPath, imported) && !imported.empty()) {
            WriteWholeTable(db, imported);
        }
    }
    return true;
}

// Everything the start-up reads and writes in the file, in the caller's transaction.
bool CheckMigrateAndLoad(DatabaseHandle& db, DataStore& store) {
    return PassesQuickCheck(db) && EnsureSchema(db) && MigrateLegacyCsv(db, store.paths.LegacyCsvPath) &&
           LoadAssets(db, store.ledger.AssetList) && LoadIncomes(db, store.ledger.IncomeList);
}

} // namespace

bool OpenStartupDatabase(DataStore& store) {
    DatabaseHandle db;
    if (!OpenDatabaseFile(db, store.paths.DatabasePath)) {
        return false;
    }
    // A deferred transaction: a file that needs nothing written (a read-only one that is already
    // complete) still opens, and whatever the steps wrote (schema, user_version, imported rows) is
    // rolled back unless the file also proved whole and readable.
    if (!ExecSql(db, "BEGIN;")) {
        return false;
    }
    if (!CheckMigrateAndLoad(db, store) || !ExecSql(db, "COMMIT;")) {
        ExecSql(db, "ROLLBACK;");
        store.ledger.AssetList.clear();
        store.ledger.IncomeList.clear();
        return false; // db closes the connection
    }
    // Only now, as the start writes nothing to a file it refuses. A read-only file keeps its mode.
    UseRollbackJournal(db);
    store.db = std::move(db);
    store.paths.LegacyCsvPath.clear();
    if (store.paths.ConfigNeedsWrite) {
        WriteSavePathSetting(store.paths);
        store.paths.ConfigNeedsWrite = false;
    }
    return true;
}

void SeedSampleData(DataStore& store) {
    Ledger& ledger = store.ledger;
    AppendAsset(ledger, 2026, 4, 3, 3250000, u"");
    AppendAsset(ledger, 2026, 2, 15, 3165000, u"給料日");
    AppendAsset(ledger, 2026, 1, 10, 3200000, u"");
    AppendAsset(ledger, 2025, 10, 2, 3080000, u"");
    SaveAssets(store);

    // Sample incomes only come with sample assets, and never next to incomes of the user's own.
    if (ledger.IncomeList.empty()) {
        AppendIncome(ledger, 2026, 4, 25, 250000, 0, u"");
        AppendIncome(ledger, 2026, 4, 5, 70000, 1, u"業務委託");
        AppendIncome(ledger, 2026, 3, 25, 250000, 0, u"");
        AppendIncome(ledger, 2026, 2, 25, 250000, 0, u"");
        SaveIncomes(store);
    }
}

StartResult StartData(DataStore& store) {
    ResolveStoragePaths(store.paths);
    if (store.paths.DatabasePath.empty()) {
        return {StartFailure::CannotOpen}; // a SavePath longer than config.ini can give back
    }
    // The lock comes first: a second copy of the program must not even read the file into lists
    // that it would later write back over the first copy's changes.
    DatabaseLock lock;
    if (lock.Acquire(store.paths.DatabasePath) == LockResult::HeldElsewhere) {
        return {StartFailure::InUse};
    }
    if (!OpenStartupDatabase(store)) {
        return {StartFailure::CannotOpen}; // lock lets go
    }
    store.lock = std::move(lock);
    // Folders and copies an older version made with the usual mode become the user's alone.
    NarrowToOwner(ToFsPath(GetAppDataFolder()));
    NarrowSafetyCopies();
    RemoveLeftovers();
    if (store.ledger.AssetList.empty()) {
        SeedSampleData(store);
    }
    return {};
}

void CloseData(DataStore& store) {
    CloseDatabase(store.db);
    store.lock.Release();
}

bool ShutdownData(DataStore& store) {
    const bool saved = SavePending(store);
    CloseData(store);
    return saved;
}

} // namespace kinvarlet
