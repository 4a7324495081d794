#include "store/Database.h"

#include "store/Breakdown.h"
#include "store/PrivateFiles.h"
#include "store/Statement.h"
#include "store/StoragePaths.h"
#include "store/Tables.h"
#include "store/Utf.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace kinvarlet {

namespace {

// Each text is two statements run by one sqlite3_exec call. They only ever add what is missing,
// so an older file keeps its tables and rows as they are.
// clang-format off
constexpr const char* AssetsSchemaSql =
    "CREATE TABLE IF NOT EXISTS assets(  id     INTEGER PRIMARY KEY AUTOINCREMENT,  ymd    INTEGER NOT NULL,  amount INTEGER NOT NULL,  memo   TEXT    NOT NULL DEFAULT '');CREATE INDEX IF NOT EXISTS idx_assets_ymd ON assets(ymd DESC);";
constexpr const char* IncomesSchemaSql =
    "CREATE TABLE IF NOT EXISTS incomes(  id       INTEGER PRIMARY KEY AUTOINCREMENT,  ymd      INTEGER NOT NULL,  amount   INTEGER NOT NULL,  category INTEGER NOT NULL DEFAULT 0,  memo     TEXT    NOT NULL DEFAULT '');CREATE INDEX IF NOT EXISTS idx_incomes_ymd ON incomes(ymd DESC);";
// The breakdowns' lines came later than both tables: a file with them still opens in every
// earlier version, which reads only the tables it knows.
constexpr const char* BreakdownSchemaSql =
    "CREATE TABLE IF NOT EXISTS asset_breakdown(  id       INTEGER PRIMARY KEY,  asset_id INTEGER NOT NULL,  position INTEGER NOT NULL,  account  TEXT    NOT NULL,  amount   INTEGER NOT NULL);CREATE INDEX IF NOT EXISTS idx_asset_breakdown_asset ON asset_breakdown(asset_id);";

// clang-format on

constexpr int SchemaVersion = 2;

// The number of rows of the table, so a load can take its memory at once instead of growing the
// list as it reads (copying every record each time). Nothing when it cannot be counted.
template <typename Record> std::optional<size_t> CountRows(DatabaseHandle& db) {
    Statement count(db.get(), Table<Record>::Count);
    if (!count || count.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return static_cast<size_t>(std::max<int64_t>(sqlite3_column_int64(count.get(), 0), 0));
}

// Reads every row of the table into the list, in the list's order (newest date first, the larger
// id first within a date), each record with its row id. A step that fails part-way is not a
// complete table, so the list is emptied rather than left half-filled.
template <typename Record> bool LoadList(DatabaseHandle& db, std::vector<Record>& list) {
    list.clear();
    if (!db) {
        return false;
    }
    Statement stmt(db.get(), Table<Record>::Load);
    if (!stmt) {
        return false;
    }
    // Room for the rows and for the records a run adds: without it, the first record added would
    // move the whole list to a new block, doubling its memory for a moment.
    if (const std::optional<size_t> rows = CountRows<Record>(db)) {
        list.reserve(*rows + *rows / 16 + 64);
    }
    for (;;) {
        const int rc = stmt.Step();
        if (rc == SQLITE_DONE) {
            break;
        }
        Record& record = list.emplace_back();
        if (rc != SQLITE_ROW || !Table<Record>::Read(stmt.get(), 1, record)) {
            list.clear();
            return false;
        }
        record.rowId = sqlite3_column_int64(stmt.get(), 0);
    }
    // The rows came newest id first. Sorting here, not in SQLite, spares the copy of every row
    // into SQLite's sorter; a list entered in date order is found in order and not sorted at all.
    const auto listOrder = [](const Record& a, const Record& b) {
        const int32_t dateA = RecordYmd(a);
        const int32_t dateB = RecordYmd(b);
        return dateA != dateB ? dateA > dateB : a.rowId > b.rowId;
    };
    if (!std::is_sorted(list.begin(), list.end(), listOrder)) {
        std::sort(list.begin(), list.end(), listOrder);
    }
    return true;
}

// One stored line as written: a text account and an integer amount. Anything else (a NULL, a
// number for a name, text for an amount) is no line of ours.
bool ReadLine(sqlite3_stmt* stmt, BreakdownLine& line) {
    if (sqlite3_column_type(stmt, 1) != SQLITE_TEXT || sqlite3_column_type(stmt, 2) != SQLITE_INTEGER) {
        return false;
    }
    const void* text = sqlite3_column_text16(stmt, 1);
    const int bytes = sqlite3_column_bytes16(stmt, 1);
    if (!text || bytes > static_cast<int>((AccountNameCapacity + 1) * sizeof(char16_t))) {
        return false; // no name of a line is that long; the whole line is not needed to tell
    }
    line.account.assign(static_cast<const char16_t*>(text), static_cast<size_t>(bytes) / sizeof(char16_t));
    line.amount = sqlite3_column_int64(stmt, 2);
    return true;
}

// Gives each snapshot of the list (matched by row id) its lines, in their order, where they are a
// breakdown of its amount (IsBreakdownOf); lines that are not, and lines of a snapshot the list
// does not hold, are left out. A file without the table has no breakdowns. The list is one just
// loaded, its breakdowns empty. False when the lines cannot be read whole (the caller then drops
// the list).
bool AttachBreakdowns(DatabaseHandle& db, std::vector<AssetRecord>& list) {
    Statement lines(db.get(), BreakdownTable::Load);
    if (!lines) {
        return true; // no table (a read-only file of an earlier version): no breakdowns
    }
    // The list by row id, so each snapshot's group of lines finds its record at once.
    std::vector<std::pair<int64_t, size_t>> byId;
    byId.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        byId.emplace_back(list[i].rowId, i);
    }
    std::sort(byId.begin(), byId.end());

    AssetRecord* current = nullptr; // the record of the group being read; none for an orphan group
    int64_t currentId = 0;
    bool readable = true;           // every line of the group read as a line
    const auto settle = [&] {
        if (current && (!readable || !IsBreakdownOf(current->breakdown, current->amount))) {
            current->breakdown.clear();
        }
    };
    for (bool first = true;; first = false) {
        const int rc = lines.Step();
        if (rc == SQLITE_DONE) {
            settle();
            return true;
        }
        if (rc != SQLITE_ROW) {
            return false;
        }
        const int64_t id = sqlite3_column_int64(lines.get(), 0);
        if (first || id != currentId) {
            settle();
            currentId = id;
            readable = true;
            const auto found = std::lower_bound(byId.begin(), byId.end(), std::pair<int64_t, size_t>(id, 0));
            // Two records naming one row (which no load makes) leave the lines to neither.
            const bool one = found != byId.end() && found->first == id &&
                             (found + 1 == byId.end() || (found + 1)->first != id);
            current = one && id > 0 ? &list[found->second] : nullptr;
        }
        if (!current || !readable) {
            continue;
        }
        BreakdownLine line;
        if (!ReadLine(lines.get(), line)) {
            readable = false;
            continue;
        }
        current->breakdown.push_back(std::move(line));
    }
}

// Runs a check pragma: "ok" in its first row means the file is sound.
bool FindsSound(DatabaseHandle& db, const char* check) {
    Statement pragma(db.get(), check);
    if (!pragma || pragma.Step() != SQLITE_ROW) {
        return false;
    }
    const unsigned char* verdict = sqlite3_column_text(pragma.get(), 0);
    return verdict && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
}

} // namespace

// sqlite3_open reads some names as something other than a file: "" is a temporary database,
// ":memory:" lives in memory only and "file:..." is a URI whose options change how it is opened.
// A path that reads like one of those is made an explicit relative path so it stays a file name.
std::string DatabaseFileName(const std::u16string& path) {
    std::string utf8 = Utf16ToUtf8(path);
    if (utf8 == ":memory:" || utf8.rfind("file:", 0) == 0) {
        utf8.insert(0, "./");
    }
    return utf8;
}

DatabaseHandle::~DatabaseHandle() {
    reset();
}

DatabaseHandle::DatabaseHandle(DatabaseHandle&& other) noexcept : db_(other.release()) {}

DatabaseHandle& DatabaseHandle::operator=(DatabaseHandle&& other) noexcept {
    if (this != &other) {
        reset(other.release());
    }
    return *this;
}

void DatabaseHandle::reset(sqlite3* db) {
    if (db_ && db_ != db) {
        sqlite3_close(db_);
    }
    db_ = db;
}

sqlite3* DatabaseHandle::release() {
    return std::exchange(db_, nullptr);
}

bool ExecSql(DatabaseHandle& db, const char* sql) {
    if (!db) {
        return false;
    }
    char* message = nullptr;
    const int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

bool EnsureSchema(DatabaseHandle& db) {
    if (!ExecSql(db, AssetsSchemaSql)) {
        return false;
    }
    if (!ExecSql(db, IncomesSchemaSql)) {
        return false;
    }
    // A read-only file of an earlier version still opens: without the table it has no breakdowns,
    // and nothing can be saved to it anyway.
    if (!ExecSql(db, BreakdownSchemaSql) && sqlite3_db_readonly(db.get(), "main") != 1) {
        return false;
    }
    int version = -1;
    {
        Statement pragma(db.get(), "PRAGMA user_version;");
        if (pragma && pragma.Step() == SQLITE_ROW) {
            version = sqlite3_column_int(pragma.get(), 0);
        }
    }
    if (version >= SchemaVersion) {
        return true; // a newer stamp is accepted as it is
    }
    return ExecSql(db, ("PRAGMA user_version=" + std::to_string(SchemaVersion) + ";").c_str());
}

bool UseRollbackJournal(DatabaseHandle& db) {
    Statement mode(db.get(), "PRAGMA journal_mode=DELETE;");
    if (!mode || mode.Step() != SQLITE_ROW) {
        return false;
    }
    const unsigned char* now = sqlite3_column_text(mode.get(), 0);
    return now && std::string_view(reinterpret_cast<const char*>(now)) == "delete";
}

bool PassesQuickCheck(DatabaseHandle& db) {
    return FindsSound(db, "PRAGMA quick_check;");
}

bool PassesIntegrityCheck(DatabaseHandle& db) {
    return FindsSound(db, "PRAGMA integrity_check;");
}

bool OpenDatabaseReadOnly(DatabaseHandle& db, const std::u16string& path) {
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(DatabaseFileName(path).c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    db.reset(opened); // closes a half-opened connection when rc is not SQLITE_OK
    return rc == SQLITE_OK;
}

bool OpenDatabaseFile(DatabaseHandle& db, const std::u16string& path) {
    if (path.empty()) {
        return false;
    }
    const std::u16string dir = DirectoryOf(path);
    if (!dir.empty()) {
        // Only the last level: a deeper missing chain makes the open fail.
        CreatePrivateFolder(ToFsPath(dir));
    }
    CreatePrivateFile(ToFsPath(path)); // a new database is the user's alone
    sqlite3* opened = nullptr;
    // The connection is used by one thread at a time, so SQLite need not lock it on every call.
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(DatabaseFileName(path).c_str(), &opened, flags, nullptr) != SQLITE_OK) {
        if (opened) {
            sqlite3_close(opened);
        }
        return false;
    }
    db.reset(opened);
    // The lists live in memory once loaded, and a change writes a row or two: a small page cache
    // (256 KiB instead of SQLite's 2 MiB) serves that, and keeps the load and the check of a large
    // file from holding megabytes of pages for the rest of the run.
    ExecSql(db, "PRAGMA cache_size=-256;");
    return true;
}

bool OpenDatabase(DatabaseHandle& db, const std::u16string& path) {
    DatabaseHandle fresh;
    if (!OpenDatabaseFile(fresh, path)) {
        return false;
    }
    // A file another program keeps open in write-ahead-log mode cannot leave it; it still opens.
    UseRollbackJournal(fresh);
    if (!EnsureSchema(fresh)) {
        return false; // fresh closes the new connection; db is untouched
    }
    db = std::move(fresh);
    return true;
}

bool LoadAssets(DatabaseHandle& db, std::vector<AssetRecord>& list) {
    if (!LoadList(db, list)) {
        return false;
    }
    if (!AttachBreakdowns(db, list)) {
        list.clear();
        return false;
    }
    return true;
}

bool LoadIncomes(DatabaseHandle& db, std::vector<IncomeRecord>& list) {
    return LoadList(db, list);
}

void CloseDatabase(DatabaseHandle& db) {
    db.reset();
}

bool CopyAllPages(sqlite3* source, sqlite3* destination) {
    sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
    if (!backup) {
        return false;
    }
    const int stepRc = sqlite3_backup_step(backup, -1);
    const int finishRc = sqlite3_backup_finish(backup);
    return stepRc == SQLITE_DONE && finishRc == SQLITE_OK;
}

} // namespace kinvarlet
