#pragma once

#include <string>

struct DataStore;

// A file to restore from is an old CSV data file when its path has at least 5 characters and ends
// in ".csv" in any letter case; anything else is taken for a database file.
bool IsLegacyCsvPath(const std::u16string& path);

// Replaces the contents of the current database file by those of the database file at source,
// then reloads both lists. The source must be an SQLite database holding an assets table whose
// lists read whole, and must not be the current file (by identity); otherwise nothing is touched.
// The contents arrive through SQLite's online backup in one transaction, so the current file
// holds either its old or its new contents, never a mix. DatabasePath and config.ini stay.
bool RestoreFromDatabaseFile(DataStore& store, const std::u16string& source);

// Replaces the asset list and the assets table by the snapshots of an old CSV data file, in the
// file's order. The incomes are not touched. When the file cannot be read or the table cannot be
// written, the list and the table stay as they were.
bool RestoreFromLegacyCsv(DataStore& store, const std::u16string& source);
