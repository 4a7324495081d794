#include "store/Restore.h"

#include "store/Backup.h"
#include "store/BreakdownCsv.h"
#include "store/CsvExport.h"
#include "store/DataStore.h"
#include "store/FileIdentity.h"
#include "store/LegacyCsv.h"
#include "store/StoragePaths.h"
#include "store/Statement.h"
#include "store/TableWrites.h"
#include "store/Utf.h"
#include "store/WorkFiles.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace kinvarlet {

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

// Opens the file read-only, so that a file that is not what it should be is never written to.
// The first bytes of the file, as many as it has up to count.
std::string LeadingBytes(const std::filesystem::path& path, size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(in ? count : static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// The header of a database this program can write: SQLite's magic text, read and write versions
// 1 (rollback journal) or 2 (write-ahead log) — a newer write version makes SQLite treat the file
// as read-only, so every later save would fail — and no application id, which only another
// program sets.
bool HasUsableHeader(const std::filesystem::path& path) {
    const std::string header = LeadingBytes(path, 100);
    if (header.size() < 100 || header.compare(0, 16, std::string_view("SQLite format 3\0", 16)) != 0) {
        return false;
    }
    for (const size_t versionByte : {size_t{18}, size_t{19}}) {
        if (header[versionByte] != 1 && header[versionByte] != 2) {
            return false;
        }
    }
    return header.compare(68, 4, std::string_view("\0\0\0\0", 4)) == 0;
}

// A journal beside the file that SQLite would have to play back: the file is in the middle of a
// transaction another program never finished, and its pages alone are not its contents.
bool HasHotJournal(const std::filesystem::path& path) {
    std::filesystem::path journal = path;
    journal += "-journal";
    static constexpr char JournalMagic[] = {'\xd9', '\xd5', '\x05', '\xf9', '\x20', '\xa1', '\x63', '\xd7'};
    return LeadingBytes(journal, sizeof JournalMagic) == std::string_view(JournalMagic, sizeof JournalMagic);
}

// Both tables and the breakdowns' lines, where they exist, are plain tables with nothing attached that acts on a write: a
// view, a virtual table, a trigger or a schema entry of an odd type would let the file pass a read
// and then make every save fail (or do something else entirely).
bool HasOnlyPlainTables(DatabaseHandle& db) {
    Statement query(db.get(),
                    "SELECT COUNT(*) FROM sqlite_master "
                    "WHERE (name COLLATE NOCASE IN ('assets', 'incomes', 'asset_breakdown') OR "
                    "       tbl_name COLLATE NOCASE IN ('assets', 'incomes', 'asset_breakdown')) "
                    "  AND NOT (type = 'index' OR (type = 'table' AND sql LIKE 'CREATE TABLE %'));");
    return query && query.Step() == SQLITE_ROW && sqlite3_column_int64(query.get(), 0) == 0;
}

// Whether the file is a database this program can take its data from, judged without writing to
// it: its header, no unfinished transaction, an assets table, plain tables only, a sound file by
// the whole integrity check (the quick check does not see an index that misses rows, which a
// later write or delete would trip over).
bool LooksUsable(const std::u16string& source, DatabaseHandle& chosen) {
    const std::filesystem::path path = ToFsPath(source);
    return HasUsableHeader(path) && !HasHotJournal(path) && OpenDatabaseReadOnly(chosen, source) &&
           HasTable(chosen, "assets") && HasOnlyPlainTables(chosen) && PassesIntegrityCheck(chosen);
}

// A write the program will make, begun and rolled back: the file takes writes on this connection.
bool TakesWrites(DatabaseHandle& db) {
    if (sqlite3_db_readonly(db.get(), "main") != 0 || !ExecSql(db, "BEGIN IMMEDIATE;")) {
        return false;
    }
    const bool ok = ExecSql(db, "DELETE FROM assets;") && ExecSql(db, "DELETE FROM incomes;") &&
                    ExecSql(db, "DELETE FROM asset_breakdown;");
    return ExecSql(db, "ROLLBACK;") && ok;
}

// After a copy of the chosen file into the current one: the current file keeps the rollback
// journal (a chosen file in write-ahead-log mode brings that mode along in its header), reads and
// writes as the program needs, and its lists are read into assets and incomes.
bool SettlesIn(DatabaseHandle& db, std::vector<AssetRecord>& assets, std::vector<IncomeRecord>& incomes) {
    return UseRollbackJournal(db) && EnsureSchema(db) && LoadAssets(db, assets) && LoadIncomes(db, incomes) &&
           TakesWrites(db);
}

// Read back with their row ids, the lists would be saved without a single write: without them
// every row is deleted and inserted again.
template <typename Record> std::vector<Record>& WithoutRowIds(std::vector<Record>& list) {
    for (Record& r : list) {
        r.rowId = 0;
    }
    return list;
}

// Proves on a private copy at path that the program can work with the file: opened read-write as
// the program opens its own file, schema added, both lists loaded and every row written again. The
// copy is thrown away afterwards, so the saves commit: that proves the COMMIT too.
bool ProvesUsable(sqlite3* chosen, const std::filesystem::path& copy) {
    if (!CopyIntoNewFile(chosen, copy)) {
        return false;
    }
    DatabaseHandle trial;
    std::vector<AssetRecord> assets;
    std::vector<IncomeRecord> incomes;
    return OpenDatabase(trial, Utf8ToUtf16(copy.string())) && sqlite3_db_readonly(trial.get(), "main") == 0 &&
           LoadAssets(trial, assets) && LoadIncomes(trial, incomes) && WriteWholeTable(trial, WithoutRowIds(assets)) &&
           WriteWholeTable(trial, WithoutRowIds(incomes));
}

// Rehearses, on a private copy of the current file at path (a new database of the program's when
// there is none), what the restore then does to the current file: the chosen file's pages copied in through the online backup on a connection that
// has read its schema already, then every step that follows. The current connection keeps what it
// learnt from its file (the text encoding, say), so a file that reads well on a connection of its
// own can still fail there; this finds it before the current file is touched.
bool RehearsesTheCopy(sqlite3* chosen, DatabaseHandle* current, const std::filesystem::path& copy) {
    if (current && !CopyIntoNewFile(current->get(), copy)) {
        return false;
    }
    DatabaseHandle rehearsal;
    std::vector<AssetRecord> assets;
    std::vector<IncomeRecord> incomes;
    return OpenDatabase(rehearsal, Utf8ToUtf16(copy.string())) && CopyAllPages(chosen, rehearsal.get()) &&
           SettlesIn(rehearsal, assets, incomes);
}

// Everything a file must pass before a restore touches the current file (current; none: a new
// database), on private copies in work.
bool PassesTheProof(const std::u16string& source, DatabaseHandle* current, const WorkFolder& work) {
    DatabaseHandle chosen;
    return LooksUsable(source, chosen) && ProvesUsable(chosen.get(), work.Path() / "trial.db") &&
           RehearsesTheCopy(chosen.get(), current, work.Path() / "rehearsal.db");
}

// Makes SQLite put back the pages of a copy that broke off: they wait in the journal, and the
// next read plays it back, which is done here at once so the file is whole again before anyone
// looks at it.
void SettleBrokenCopy(DatabaseHandle& db) {
    Statement settle(db.get(), "SELECT COUNT(*) FROM sqlite_master;");
    if (settle) {
        settle.Step();
    }
}

} // namespace

bool IsLegacyCsvPath(const std::u16string& path) {
    return path.size() >= 5 && EndsWithCsvIgnoringCase(path);
}

bool ProvesRestorable(const std::u16string& source) {
    WorkFolder work;
    return work && PassesTheProof(source, nullptr, work);
}

bool RestoreFromDatabaseFile(DataStore& store, const std::u16string& source, const BeforeRestoring& before) {
    if (!store.db || SameFile(source, store.paths.DatabasePath)) {
        return false;
    }
    WorkFolder work;
    if (!work) {
        return false;
    }
    if (!PassesTheProof(source, &store.db, work)) {
        return false;
    }
    if (before && !before()) {
        return false;
    }
    // The current contents, to put back should anything after the copy fail.
    const std::filesystem::path previousPath = work.Path() / "previous.db";
    if (!CopyIntoNewFile(store.db.get(), previousPath)) {
        return false;
    }
    // The chosen file is opened afresh: the proof above was made on what it held then.
    DatabaseHandle chosen;
    if (!OpenDatabaseReadOnly(chosen, source) || !CopyAllPages(chosen.get(), store.db.get())) {
        SettleBrokenCopy(store.db);
        return false;
    }
    CloseDatabase(chosen);
    // The lists are read into copies first: if the restored file cannot be used after all, the
    // lists stay as they were rather than empty, so nothing the user had is saved away.
    std::vector<AssetRecord> assets;
    std::vector<IncomeRecord> incomes;
    if (!SettlesIn(store.db, assets, incomes)) {
        DatabaseHandle previous;
        if (OpenDatabaseReadOnly(previous, Utf8ToUtf16(previousPath.string())) &&
            !CopyAllPages(previous.get(), store.db.get())) {
            SettleBrokenCopy(store.db);
        }
        return false;
    }
    store.ledger.AssetList = std::move(assets);
    store.ledger.IncomeList = std::move(incomes);
    ListsWrittenWhole(store);
    return true;
}

bool RestoreFromLegacyCsv(DataStore& store, const std::u16string& source, const BeforeRestoring& before) {
    std::vector<AssetRecord> assets;
    switch (ReadAssetExportCsv(source, assets)) {
    case AssetExportReading::Failed:
        return false;
    case AssetExportReading::NotAnExport:
        if (!ImportLegacyCsv(source, assets)) {
            return false;
        }
        break;
    case AssetExportReading::Read:
        // The breakdown file the export wrote beside it gives the snapshots their lines again; a
        // file of that name that cannot be read stops the restore rather than lose them unseen.
        if (const std::filesystem::path beside = BreakdownCsvPath(ToFsPath(source));
            std::filesystem::exists(beside) &&
            ReadBreakdownCsv(Utf8ToUtf16(beside.string()), assets) == AssetExportReading::Failed) {
            return false;
        }
        break;
    }
    // A file without a single snapshot is not what the user meant to restore (another CSV file,
    // an income export): emptying the asset table for it would only lose data.
    if (assets.empty() || (before && !before()) || !WriteWholeTable(store.db, assets)) {
        return false;
    }
    store.ledger.AssetList = std::move(assets);
    store.assetsPending = false;
    store.assetChanges.clear(); // the asset table holds the list whole
    return true;
}

} // namespace kinvarlet
