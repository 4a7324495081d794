#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace kinvarlet {

struct DataStore;
class DatabaseHandle;

// Copies every page of the source connection's main database into the file at path, which is
// created (or, when it exists, replaced page by page). True when the copy is complete and the
// file closed cleanly.
bool CopyIntoNewFile(sqlite3* source, const std::filesystem::path& path);

// Writes the contents of the open connection to the file at target through SQLite's online
// backup: the copy goes to a new temporary file beside target, which is renamed over target only
// once it is complete. The live database file is never opened a second time, and an earlier file
// at target stays as it was when anything fails. Refuses a target that is the current database
// file itself (databasePath, compared by identity).
bool BackupDatabase(DatabaseHandle& db, const std::u16string& databasePath, const std::u16string& target);

// The settings panel's backup: whatever a failed save left pending written first (so the copy
// holds what is shown), then BackupDatabase, stopping at the first failure. False without a connection.
bool BackupData(DataStore& store, const std::u16string& target);

} // namespace kinvarlet
