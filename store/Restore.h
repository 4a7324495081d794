#pragma once

#include <functional>
#include <string>

namespace kinvarlet {

struct DataStore;

// Called by a restore once the chosen file has proved usable, just before the current data are
// touched (the settings panel makes its safety copy here, so a refused file leaves none). False
// stops the restore: nothing is changed and the restore returns false.
using BeforeRestoring = std::function<bool()>;

// A file to restore from is an old CSV data file when its path has at least 5 characters and ends
// in ".csv" in any letter case; anything else is taken for a database file.
bool IsLegacyCsvPath(const std::u16string& path);

// Replaces the contents of the current database file by those of the database file at source,
// then reloads both lists. The source is first proved on a private copy: an SQLite database this
// program can write (header, no unfinished transaction, plain assets and incomes tables without
// triggers, sound), which opens as the program opens its own file and whose lists load and save
// again. It must not be the current file (by identity). Until then nothing is touched. The
// contents arrive through SQLite's online backup in one transaction; should the current file then
// fail to read or take writes, its previous contents are put back. False means the current file
// holds its previous contents and the lists are unchanged. DatabasePath and config.ini stay.
bool RestoreFromDatabaseFile(DataStore& store, const std::u16string& source, const BeforeRestoring& before = {});

// Whether a restore from the database file at source into a new database of this program would
// succeed: the same proof RestoreFromDatabaseFile runs, with the copy rehearsed on a new file.
// Nothing outside a private work folder is written.
bool ProvesRestorable(const std::u16string& source);

// Replaces the asset list and the assets table by the snapshots of a CSV file, in the file's
// order: the asset panel's own export (code page 932, recognised by its header line), with the
// breakdowns of the breakdown file beside it when there is one (BreakdownCsvPath), else an old
// CSV data file, which brings totals only. The incomes are not touched. When the file cannot be read, holds no valid
// snapshot or the table cannot be written, the list and the table stay as they were.
bool RestoreFromLegacyCsv(DataStore& store, const std::u16string& source, const BeforeRestoring& before = {});

} // namespace kinvarlet
