#include "store/Restore.h"

#include "store/DataStore.h"
#include "store/FileIdentity.h"
#include "store/LegacyCsv.h"
#include "store/StoragePaths.h"
#include "store/Statement.h"

#include <sqlite3.h>

#include <string_view>
#include <utility>
#include <vector>

namespace {

bool HasTable(DatabaseHandle& db, const char* name) {
    // Table names are case-insensitive in SQL, so the check is too.
    Statement query(db.get(),
                    "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE;");
    if (!query || sqlite3_bind_text(query.get(), 1, name, -1, SQLITE_STATIC) != SQLITE_OK ||
        query.Step() != SQLITE_ROW) {
        return false;
    }
    return sqlite3_column_int64(query.get(), 0) != 0;
}

bool PassesQuickCheck(DatabaseHandle& db) {
    Statement check(db.get(), "PRAGMA quick_check;");
    if (!check || check.Step() != SQLITE_ROW) {
        return false;
    }
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    return verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
}

// Opens the file read-only, so that a file that is not what it should be is never written to.
bool OpenReadOnly(const std::u16string& path, DatabaseHandle& db) {
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(DatabaseFileName(path).c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    db.reset(opened); // closes a half-opened connection when rc is not SQLITE_OK
    return rc == SQLITE_OK;
}

// Whether the file is a database this program can take its data from: it opens, is sound, holds
// an assets table, and both lists read whole from it (a missing incomes table reads as empty, as
// EnsureSchema will add it).
bool IsUsableDatabase(DatabaseHandle& source) {
    if (!HasTable(source, "assets") || !PassesQuickCheck(source)) {
        return false;
    }
    std::vector<AssetRecord> assets;
    if (!LoadAssets(source, assets)) {
        return false;
    }
    std::vector<IncomeRecord> incomes;
    return !HasTable(source, "incomes") || LoadIncomes(source, incomes);
}

} // namespace

bool IsLegacyCsvPath(const std::u16string& path) {
    return path.size() >= 5 && EndsWithCsvIgnoringCase(path);
}

bool RestoreFromDatabaseFile(DataStore& store, const std::u16string& source) {
    if (!store.db || SameFile(source, store.paths.DatabasePath)) {
        return false;
    }
    DatabaseHandle chosen;
    if (!OpenReadOnly(source, chosen) || !IsUsableDatabase(chosen)) {
        return false;
    }
    if (!CopyAllPages(chosen.get(), store.db.get())) {
        // A write that failed part-way (a full disk, say) leaves the old pages in the journal;
        // SQLite puts them back on the next read, which is done here at once so the file is
        // whole again before anyone looks at it.
        Statement settle(store.db.get(), "SELECT COUNT(*) FROM sqlite_master;");
        if (settle) {
            settle.Step();
        }
        return false;
    }
    CloseDatabase(chosen);
    // The lists are read into copies first: if the restored file cannot be read after all, the
    // lists stay as they were rather than empty, so nothing the user had is saved away.
    std::vector<AssetRecord> assets;
    std::vector<IncomeRecord> incomes;
    if (!EnsureSchema(store.db) || !LoadAssets(store.db, assets) || !LoadIncomes(store.db, incomes)) {
        return false;
    }
    store.ledger.AssetList = std::move(assets);
    store.ledger.IncomeList = std::move(incomes);
    return true;
}

bool RestoreFromLegacyCsv(DataStore& store, const std::u16string& source) {
    std::vector<AssetRecord> assets;
    if (!ImportLegacyCsv(source, assets) || !SaveAssets(store.db, assets)) {
        return false;
    }
    store.ledger.AssetList = std::move(assets);
    return true;
}
