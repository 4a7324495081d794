// A database file of arbitrary bytes, opened and loaded as start-up does, then offered to restore
// over a current database holding a small ledger. Invariants:
// - a load that fails leaves its list empty;
// - a refused restore leaves the current database file's bytes and both lists as they were, and
//   the connection still reads the same rows;
// - an accepted restore leaves the lists equal to what the current file now holds, and the assets
//   equal to what the chosen file held.
#include "FuzzSupport.h"

#include "store/DataStore.h"
#include "store/Database.h"
#include "store/Restore.h"
#include "store/Utf.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace kinvarlet {

namespace {

Ledger CurrentLedger() {
    Ledger ledger;
    ledger.AssetList = {{2026, 4, 1, 5230000, Memo(u"\u7D66\u6599\u65E5")}, {2026, 3, 1, 5100000, Memo(u"")}};
    ledger.IncomeList = {{.year = 2026, .month = 3, .day = 25, .amount = 310000, .memo = Memo(u"\u7D66\u4E0E")}};
    return ledger;
}

struct Lists {
    std::vector<AssetRecord> assets;
    std::vector<IncomeRecord> incomes;
    bool ok = false;
};

// Opens the file as the program opens its own database and reads both lists.
Lists OpenAndLoad(const std::string& path) {
    Lists lists;
    DatabaseHandle db;
    if (!OpenDatabase(db, Utf8ToUtf16(path))) {
        return lists;
    }
    const bool assetsRead = LoadAssets(db, lists.assets);
    if (!assetsRead) {
        FUZZ_CHECK(lists.assets.empty());
    }
    const bool incomesRead = LoadIncomes(db, lists.incomes);
    if (!incomesRead) {
        FUZZ_CHECK(lists.incomes.empty());
    }
    lists.ok = assetsRead && incomesRead;
    return lists;
}

// The assets of the file opened read-only, as a restore reads them.
std::vector<AssetRecord> ReadOnlyAssets(const std::string& path) {
    std::vector<AssetRecord> assets;
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    DatabaseHandle db;
    db.reset(opened);
    FUZZ_CHECK(rc == SQLITE_OK);
    FUZZ_CHECK(LoadAssets(db, assets));
    return assets;
}

} // namespace

} // namespace kinvarlet

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kinvarlet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Start-up on the file: opening may add the schema, so it works on a copy of its own.
    const std::string opened = ScratchPath("opened.db");
    RemoveFileAndJournal(opened);
    WriteFileBytes(opened, bytes);
    OpenAndLoad(opened);
    RemoveFileAndJournal(opened);

    const std::string chosen = ScratchPath("chosen.db");
    RemoveFileAndJournal(chosen);
    WriteFileBytes(chosen, bytes);

    const std::string current = ScratchPath("current.db");
    RemoveFileAndJournal(current);
    DataStore store;
    store.paths.DatabasePath = Utf8ToUtf16(current);
    FUZZ_CHECK(OpenDatabase(store.db, store.paths.DatabasePath));
    store.ledger = CurrentLedger();
    FUZZ_CHECK(SaveAssets(store) && SaveIncomes(store));
    const std::string currentBytes = ReadFileBytes(current);

    if (!RestoreFromDatabaseFile(store, Utf8ToUtf16(chosen))) {
        const Ledger ledger = CurrentLedger();
        FUZZ_CHECK(store.ledger.AssetList == ledger.AssetList);
        FUZZ_CHECK(store.ledger.IncomeList == ledger.IncomeList);
        FUZZ_CHECK(ReadFileBytes(current) == currentBytes);
        std::vector<AssetRecord> assets;
        std::vector<IncomeRecord> incomes;
        FUZZ_CHECK(LoadAssets(store.db, assets) && assets == ledger.AssetList);
        FUZZ_CHECK(LoadIncomes(store.db, incomes) && incomes == ledger.IncomeList);
        return 0;
    }
    CloseDatabase(store.db);
    const Lists restored = OpenAndLoad(current);
    FUZZ_CHECK(restored.ok);
    FUZZ_CHECK(restored.assets == store.ledger.AssetList);
    FUZZ_CHECK(restored.incomes == store.ledger.IncomeList);
    FUZZ_CHECK(ReadOnlyAssets(chosen) == store.ledger.AssetList);
    return 0;
}
