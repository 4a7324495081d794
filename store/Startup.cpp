#include "store/Startup.h"

#include "store/LegacyCsv.h"
#include "store/PrivateFiles.h"
#include "store/Restore.h"
#include "store/SafetyCopy.h"
#include "store/Statement.h"
#include "store/TableWrites.h"
#include "store/Utf.h"
#include "store/WorkFiles.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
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

// How the start-up open went.
enum class StartupOpen { Opened, CannotOpen, Damaged };

// Whether the last error on the connection says the file itself is damaged (or no database at
// all), rather than held, missing or not ours to read.
bool FailedOnDamage(DatabaseHandle& db) {
    const int rc = sqlite3_errcode(db.get()) & 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// The quick check: a verdict other than "ok" is a damaged file; a check that cannot run is
// damage only when SQLite says so.
StartupOpen CheckSoundness(DatabaseHandle& db) {
    Statement check(db.get(), "PRAGMA quick_check;");
    if (check && check.Step() == SQLITE_ROW) {
        const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
        return verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok" ? StartupOpen::Opened
                                                                                          : StartupOpen::Damaged;
    }
    return FailedOnDamage(db) ? StartupOpen::Damaged : StartupOpen::CannotOpen;
}

// Everything the start-up reads and writes in the file, in the caller's transaction. A deferred
// check is still run here, before the transaction commits, when a step wrote to the file or the
// asset table is empty (the sample data would be written next): a damaged file is never written.
StartupOpen CheckMigrateAndLoad(DatabaseHandle& db, DataStore& store, SoundnessCheck check, bool& checkPending) {
    checkPending = false;
    if (check == SoundnessCheck::Now) {
        if (const StartupOpen sound = CheckSoundness(db); sound != StartupOpen::Opened) {
            return sound;
        }
    }
    if (!EnsureSchema(db) || !MigrateLegacyCsv(db, store.paths.LegacyCsvPath) ||
        !LoadAssets(db, store.ledger.AssetList) || !LoadIncomes(db, store.ledger.IncomeList)) {
        return FailedOnDamage(db) ? StartupOpen::Damaged : StartupOpen::CannotOpen;
    }
    if (check == SoundnessCheck::Deferred) {
        const bool wrote = sqlite3_txn_state(db.get(), "main") == SQLITE_TXN_WRITE;
        if (wrote || store.ledger.AssetList.empty()) {
            return CheckSoundness(db);
        }
        checkPending = true;
    }
    return StartupOpen::Opened;
}

StartupOpen OpenAtStart(DataStore& store, SoundnessCheck check = SoundnessCheck::Now, bool* checkPending = nullptr) {
    DatabaseHandle db;
    if (!OpenDatabaseFile(db, store.paths.DatabasePath)) {
        return StartupOpen::CannotOpen;
    }
    // A deferred transaction: a file that needs nothing written (a read-only one that is already
    // complete) still opens, and whatever the steps wrote (schema, user_version, imported rows) is
    // rolled back unless the file also proved whole and readable.
    if (!ExecSql(db, "BEGIN;")) {
        return FailedOnDamage(db) ? StartupOpen::Damaged : StartupOpen::CannotOpen;
    }
    bool pending = false;
    StartupOpen opened = CheckMigrateAndLoad(db, store, check, pending);
    if (opened == StartupOpen::Opened && !ExecSql(db, "COMMIT;")) {
        // A read of the start (the row counts go through the indexes) can leave the damage it met
        // for the commit to report.
        opened = FailedOnDamage(db) ? StartupOpen::Damaged : StartupOpen::CannotOpen;
    }
    if (opened != StartupOpen::Opened) {
        ExecSql(db, "ROLLBACK;");
        store.ledger.AssetList.clear();
        store.ledger.IncomeList.clear();
        return opened; // db closes the connection
    }
    // Only now, as the start writes nothing to a file it refuses. A read-only file keeps its mode.
    UseRollbackJournal(db);
    store.db = std::move(db);
    if (checkPending) {
        *checkPending = pending;
    }
    store.paths.LegacyCsvPath.clear();
    if (store.paths.ConfigNeedsWrite) {
        WriteSavePathSetting(store.paths);
        store.paths.ConfigNeedsWrite = false;
    }
    return StartupOpen::Opened;
}

// Closes the file and drops the lists it gave: nothing of a file found damaged is written back.
void DropOpenedData(DataStore& store) {
    CloseDatabase(store.db);
    store.ledger.AssetList.clear();
    store.ledger.IncomeList.clear();
}

// A start on a damaged file: the most recent copy a restore would take is offered; on yes the
// damaged file is kept beside a new one, into which the copy is restored through the restore's
// own proven path. Anything that fails on the way puts the damaged file back as it was.
StartFailure RecoverDamaged(DataStore& store, const StartQuestions& questions) {
    const std::optional<SafetyCopyFile> copy = RestorableCopy();
    if (!copy) {
        return StartFailure::Damaged;
    }
    const std::u16string& path = store.paths.DatabasePath;
    const std::filesystem::path kept = KeptDamagedPath(path, questions.now);
    const DamagedDatabaseOffer offer{path, *copy, Utf8ToUtf16(kept.filename().string())};
    if (!questions.restoreDamaged || !questions.restoreDamaged(offer)) {
        return StartFailure::Declined;
    }
    if (!MoveDamagedAside(path, kept)) {
        return StartFailure::CannotOpen;
    }
    if (OpenAtStart(store) == StartupOpen::Opened && RestoreFromDatabaseFile(store, copy->path)) {
        return StartFailure::None;
    }
    DropOpenedData(store);
    MoveDamagedBack(path, kept);
    return StartFailure::CannotOpen;
}

// Whether nothing is at the path (a link to nothing counts as nothing). A path that cannot be
// looked at (a folder not ours to read) is not missing: opening it tells what is wrong.
bool IsMissing(const std::u16string& path) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(ToFsPath(path), ec);
    return !exists && !ec;
}

} // namespace

bool OpenStartupDatabase(DataStore& store) {
    return OpenAtStart(store) == StartupOpen::Opened;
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

StartResult StartData(DataStore& store, const StartQuestions& questions, SoundnessCheck check) {
    ResolveStoragePaths(store.paths);
    if (store.paths.DatabasePath.empty()) {
        return {StartFailure::CannotOpen}; // a SavePath longer than config.ini can give back
    }
    // Before the lock, which would make the file's folder: a folder that is not there may be a
    // drive that is not connected.
    while (store.paths.NamedBySetting && IsMissing(store.paths.DatabasePath)) {
        const MissingDatabaseAnswer answer =
            questions.missingDatabase ? questions.missingDatabase(store.paths.DatabasePath) : MissingDatabaseAnswer::Quit;
        if (answer == MissingDatabaseAnswer::Quit) {
            return {StartFailure::Declined};
        }
        if (answer == MissingDatabaseAnswer::Create) {
            break;
        }
    }
    // The lock comes first: a second copy of the program must not even read the file into lists
    // that it would later write back over the first copy's changes.
    DatabaseLock lock;
    if (lock.Acquire(store.paths.DatabasePath) == LockResult::HeldElsewhere) {
        return {StartFailure::InUse};
    }
    bool restored = false;
    bool checkPending = false;
    switch (OpenAtStart(store, check, &checkPending)) {
    case StartupOpen::Opened:
        break;
    case StartupOpen::CannotOpen:
        return {StartFailure::CannotOpen}; // lock lets go
    case StartupOpen::Damaged:
        if (const StartFailure recovered = RecoverDamaged(store, questions); recovered != StartFailure::None) {
            return {recovered};
        }
        restored = true;
        break;
    }
    store.lock = std::move(lock);
    // Folders and copies an older version made with the usual mode become the user's alone.
    NarrowToOwner(ToFsPath(GetAppDataFolder()));
    NarrowSafetyCopies();
    RemoveLeftovers(store.paths.DatabasePath);
    // A copy restored in place of a damaged file is the user's data, even with no snapshot in it.
    if (store.ledger.AssetList.empty() && !restored) {
        SeedSampleData(store);
    }
    return {StartFailure::None, checkPending};
}

StartFailure FinishSoundnessCheck(DataStore& store, const StartQuestions& questions, bool& restored) {
    restored = false;
    const StartupOpen sound = CheckSoundness(store.db);
    if (sound == StartupOpen::Opened) {
        return StartFailure::None;
    }
    // Nothing of the unchecked file may be written back: the lists it gave are dropped with it.
    DropOpenedData(store);
    StartFailure failure = StartFailure::CannotOpen;
    if (sound == StartupOpen::Damaged) {
        failure = RecoverDamaged(store, questions);
        restored = failure == StartFailure::None;
    }
    if (failure != StartFailure::None) {
        CloseData(store);
    }
    return failure;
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
