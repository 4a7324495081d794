#pragma once

#include "store/Records.h"

#include <string>
#include <vector>

struct sqlite3;

namespace kinvarlet {

// The one SQLite connection of the process, or none. Closes itself when destroyed.
class DatabaseHandle {
public:
    DatabaseHandle() = default;
    ~DatabaseHandle();
    DatabaseHandle(const DatabaseHandle&) = delete;
    DatabaseHandle& operator=(const DatabaseHandle&) = delete;
    DatabaseHandle(DatabaseHandle&& other) noexcept;
    DatabaseHandle& operator=(DatabaseHandle&& other) noexcept;

    sqlite3* get() const { return db_; }
    explicit operator bool() const { return db_ != nullptr; }
    // Takes ownership of an open connection, closing the previous one.
    void reset(sqlite3* db = nullptr);
    sqlite3* release();

private:
    sqlite3* db_ = nullptr;
};

// The UTF-8 name to hand sqlite3_open for a path, always naming a file: never a temporary or
// in-memory database, never a URI. Empty for an empty path.
std::string DatabaseFileName(const std::u16string& path);

// sqlite3_exec without a callback; false without a connection or on any error.
bool ExecSql(DatabaseHandle& db, const char* sql);

// Creates both tables, the breakdowns' table and their indexes if missing and stamps user_version 2 unless it is already 2 or
// more. Existing tables are never altered.
bool EnsureSchema(DatabaseHandle& db);

// Replaces every page of the destination's main database by the source's with SQLite's online
// backup. It runs in one write transaction on the destination, which the journal makes all or
// nothing. True when the copy is complete.
bool CopyAllPages(sqlite3* source, sqlite3* destination);

// Sets the file to the rollback journal (journal_mode DELETE), the program's own: a file left in
// write-ahead-log mode keeps committed changes in a second file, so that copying the database file
// alone could miss them. True when the file is in that mode afterwards.
bool UseRollbackJournal(DatabaseHandle& db);

// Whether PRAGMA quick_check finds the file sound.
bool PassesQuickCheck(DatabaseHandle& db);
// Whether PRAGMA integrity_check does: the quick check and, beyond it, every index against its
// table.
bool PassesIntegrityCheck(DatabaseHandle& db);

// Opens or creates the file (creating only its last folder level) without touching its contents,
// and makes it the current connection. On failure db is left as it was.
bool OpenDatabaseFile(DatabaseHandle& db, const std::u16string& path);

// Opens an existing file for reading only, as db; never creates one. On failure db holds no
// connection.
bool OpenDatabaseReadOnly(DatabaseHandle& db, const std::u16string& path);

// OpenDatabaseFile, then the rollback journal (where it can be set) and the schema prepared. On
// failure the previous connection stays current and
// untouched.
bool OpenDatabase(DatabaseHandle& db, const std::u16string& path);

// Replaces the whole list by the table's rows (ymd DESC, id DESC), each record with its row id,
// each snapshot with its breakdown where its lines add up to it. The list is cleared first; a load
// that cannot read every row returns false and leaves the list empty.
bool LoadAssets(DatabaseHandle& db, std::vector<AssetRecord>& list);
bool LoadIncomes(DatabaseHandle& db, std::vector<IncomeRecord>& list);

void CloseDatabase(DatabaseHandle& db);

} // namespace kinvarlet
