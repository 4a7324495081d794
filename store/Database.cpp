#include "store/Database.h"

#include "store/DataStore.h"
#include "store/Statement.h"
#include "store/Utf.h"

#include <sqlite3.h>

#include <string>
#include <system_error>
#include <utility>

namespace {

// Each text is two statements run by one sqlite3_exec call. They only ever add what is missing,
// so an older file keeps its tables and rows as they are.
// clang-format off
constexpr const char* AssetsSchemaSql =
    "CREATE TABLE IF NOT EXISTS assets(  id     INTEGER PRIMARY KEY AUTOINCREMENT,  ymd    INTEGER NOT NULL,  amount INTEGER NOT NULL,  memo   TEXT    NOT NULL DEFAULT '');CREATE INDEX IF NOT EXISTS idx_assets_ymd ON assets(ymd DESC);";
constexpr const char* IncomesSchemaSql =
    "CREATE TABLE IF NOT EXISTS incomes(  id       INTEGER PRIMARY KEY AUTOINCREMENT,  ymd      INTEGER NOT NULL,  amount   INTEGER NOT NULL,  category INTEGER NOT NULL DEFAULT 0,  memo     TEXT    NOT NULL DEFAULT '');CREATE INDEX IF NOT EXISTS idx_incomes_ymd ON incomes(ymd DESC);";

// clang-format on

constexpr int SchemaVersion = 2;

// A memo column as UTF-16. False only when SQLite could not produce the text (out of memory);
// a NULL value reads as empty.
bool ReadMemo(sqlite3_stmt* stmt, int column, Memo& memo) {
    const void* text = sqlite3_column_text16(stmt, column);
    if (!text) {
        return sqlite3_column_type(stmt, column) == SQLITE_NULL;
    }
    const int bytes = sqlite3_column_bytes16(stmt, column);
    memo.Assign(std::u16string_view(static_cast<const char16_t*>(text),
                                    static_cast<size_t>(bytes) / sizeof(char16_t)));
    return true;
}

bool BindMemo(sqlite3_stmt* stmt, int index, const Memo& memo) {
    const std::u16string_view text = memo.View();
    return sqlite3_bind_text16(stmt, index, text.data(), static_cast<int>(text.size() * sizeof(char16_t)),
                               SQLITE_TRANSIENT) == SQLITE_OK;
}

// Reads every row of the query into the list. A step that fails part-way is not a complete
// table, so the list is emptied rather than left half-filled.
template <typename Record, typename ReadRow>
bool LoadList(DatabaseHandle& db, const char* sql, std::vector<Record>& list, ReadRow readRow) {
    list.clear();
    if (!db) {
        return false;
    }
    Statement stmt(db.get(), sql);
    if (!stmt) {
        return false;
    }
    for (;;) {
        const int rc = stmt.Step();
        if (rc == SQLITE_DONE) {
            return true;
        }
        Record record;
        if (rc != SQLITE_ROW || !readRow(stmt.get(), record)) {
            list.clear();
            return false;
        }
        list.push_back(record);
    }
}

// Rewrites a whole table from the list in one transaction. Any failure, the COMMIT included,
// rolls back so the table keeps what it held before. Rows go in from the back of the list (the
// oldest) to the front, so that among records of one date the one nearer the front gets the
// larger id and "ymd DESC, id DESC" reads the list back in exactly its order.
template <typename Record, typename BindRow>
bool SaveList(DatabaseHandle& db, const char* deleteSql, const char* insertSql,
              const std::vector<Record>& list, BindRow bindRow) {
    if (!db) {
        return false;
    }
    if (!ExecSql(db, "BEGIN IMMEDIATE;")) {
        return false;
    }
    bool ok = ExecSql(db, deleteSql);
    if (ok) {
        Statement insert(db.get(), insertSql);
        ok = static_cast<bool>(insert);
        if (ok) {
            for (auto record = list.rbegin(); record != list.rend(); ++record) {
                if (!bindRow(insert.get(), *record) || insert.Step() != SQLITE_DONE) {
                    ok = false;
                    break;
                }
                sqlite3_reset(insert.get());
            }
        }
    }
    if (ok && ExecSql(db, "COMMIT;")) {
        return true;
    }
    // A COMMIT that failed (the file is busy, say) leaves the transaction open: end it here, or
    // every later save would fail to begin its own.
    ExecSql(db, "ROLLBACK;");
    return false;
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

bool OpenDatabase(DatabaseHandle& db, const std::u16string& path) {
    if (path.empty()) {
        return false;
    }
    const std::u16string dir = DirectoryOf(path);
    if (!dir.empty()) {
        // Only the last level: a deeper missing chain makes the open fail.
        std::error_code ignored;
        std::filesystem::create_directory(ToFsPath(dir), ignored);
    }
    sqlite3* opened = nullptr;
    if (sqlite3_open(DatabaseFileName(path).c_str(), &opened) != SQLITE_OK) {
        if (opened) {
            sqlite3_close(opened);
        }
        return false;
    }
    DatabaseHandle fresh;
    fresh.reset(opened);
    if (!EnsureSchema(fresh)) {
        return false; // fresh closes the new connection; db is untouched
    }
    db = std::move(fresh);
    return true;
}

bool LoadAssets(DatabaseHandle& db, std::vector<AssetRecord>& list) {
    // Only the start of a memo is ever kept (63 UTF-16 units), so only that much is converted: a
    // memo of hundreds of megabytes read whole as UTF-16 would need gigabytes. 63 characters are
    // at least 63 units.
    return LoadList(db, "SELECT ymd, amount, substr(memo, 1, 63) FROM assets ORDER BY ymd DESC, id DESC;", list,
                    [](sqlite3_stmt* stmt, AssetRecord& r) {
                        UnpackYmd(sqlite3_column_int(stmt, 0), r.year, r.month, r.day);
                        r.amount = sqlite3_column_int64(stmt, 1);
                        return ReadMemo(stmt, 2, r.memo);
                    });
}

bool LoadIncomes(DatabaseHandle& db, std::vector<IncomeRecord>& list) {
    return LoadList(db,
                    "SELECT ymd, amount, category, substr(memo, 1, 63) FROM incomes ORDER BY ymd DESC, id DESC;",
                    list,
                    [](sqlite3_stmt* stmt, IncomeRecord& r) {
                        UnpackYmd(sqlite3_column_int(stmt, 0), r.year, r.month, r.day);
                        r.amount = sqlite3_column_int64(stmt, 1);
                        r.category = ShownCategory(sqlite3_column_int(stmt, 2));
                        return ReadMemo(stmt, 3, r.memo);
                    });
}

bool SaveAssets(DatabaseHandle& db, const std::vector<AssetRecord>& list) {
    return SaveList(db, "DELETE FROM assets;", "INSERT INTO assets(ymd, amount, memo) VALUES(?,?,?);", list,
                    [](sqlite3_stmt* stmt, const AssetRecord& r) {
                        return sqlite3_bind_int64(stmt, 1, RecordYmd(r)) == SQLITE_OK &&
                               sqlite3_bind_int64(stmt, 2, r.amount) == SQLITE_OK &&
                               BindMemo(stmt, 3, r.memo);
                    });
}

bool SaveIncomes(DatabaseHandle& db, const std::vector<IncomeRecord>& list) {
    return SaveList(db, "DELETE FROM incomes;",
                    "INSERT INTO incomes(ymd, amount, category, memo) VALUES(?,?,?,?);", list,
                    [](sqlite3_stmt* stmt, const IncomeRecord& r) {
                        return sqlite3_bind_int64(stmt, 1, RecordYmd(r)) == SQLITE_OK &&
                               sqlite3_bind_int64(stmt, 2, r.amount) == SQLITE_OK &&
                               sqlite3_bind_int64(stmt, 3, r.category) == SQLITE_OK &&
                               BindMemo(stmt, 4, r.memo);
                    });
}

void CloseDatabase(DatabaseHandle& db) {
    db.reset();
}

bool ChangeSavePath(DataStore& store, const std::u16string& newPath) {
    const std::u16string old = store.paths.DatabasePath;
    if (!OpenDatabase(store.db, newPath)) {
        return false;
    }
    store.paths.DatabasePath = newPath;
    if (SaveAssets(store) && SaveIncomes(store)) {
        WriteSavePathSetting(store.paths);
        return true;
    }
    store.paths.DatabasePath = old;
    OpenDatabase(store.db, old);
    return false;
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
