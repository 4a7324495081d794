#include "store/Startup.h"

#include "store/LegacyCsv.h"
#include "store/Statement.h"

#include <optional>
#include <vector>

namespace {

// The number of asset rows, or nothing when the count cannot be read.
std::optional<int64_t> CountAssetRows(DatabaseHandle& db) {
    Statement count(db.get(), "SELECT COUNT(*) FROM assets;");
    if (!count || count.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return sqlite3_column_int64(count.get(), 0);
}

} // namespace

bool OpenStartupDatabase(DataStore& store) {
    if (!OpenDatabase(store.db, store.paths.DatabasePath)) {
        return false;
    }
    if (!store.paths.LegacyCsvPath.empty()) {
        const std::optional<int64_t> rows = CountAssetRows(store.db);
        if (!rows) {
            // Without the count the import could land on top of rows the table holds: give up
            // as if the file could not be opened.
            CloseDatabase(store.db);
            return false;
        }
        if (*rows == 0) {
            // Only an empty table takes the old file's snapshots; the list is filled from the
            // table later, in the table's order.
            std::vector<AssetRecord> imported;
            if (ImportLegacyCsv(store.paths.LegacyCsvPath, imported) && !imported.empty()) {
                SaveAssets(store.db, imported);
            }
        }
    }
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

bool StartData(DataStore& store) {
    ResolveStoragePaths(store.paths);
    if (!OpenStartupDatabase(store)) {
        return false;
    }
    // Both lists are read before anything is written: a table that cannot be read whole is
    // treated like a file that cannot be opened, so neither sample data nor a partial list is
    // ever saved over its rows. The connection is closed so nothing can write to it later.
    if (!LoadAssets(store.db, store.ledger.AssetList) || !LoadIncomes(store.db, store.ledger.IncomeList)) {
        store.ledger.AssetList.clear();
        store.ledger.IncomeList.clear();
        CloseDatabase(store.db);
        return false;
    }
    if (store.ledger.AssetList.empty()) {
        SeedSampleData(store);
    }
    return true;
}

bool ShutdownData(DataStore& store) {
    const bool saved = SavePending(store);
    CloseDatabase(store.db);
    return saved;
}
