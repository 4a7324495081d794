#pragma once

#include <string>
#include <string_view>

namespace kinvarlet {

// Where the data live. Filled at start-up by ResolveStoragePaths; DatabasePath changes later only
// through ChangeSavePath.
struct StoragePaths {
    std::u16string DatabasePath;  // the database file in use
    std::u16string LegacyCsvPath; // an old CSV data file to migrate once at start-up, or empty
    bool ConfigNeedsWrite = false; // SavePath must be (re)written once the database has opened
    // DatabasePath is the database file config.ini's SavePath names: a start that does not find
    // it is not a first start, and asks before making a new one.
    bool NamedBySetting = false;
};

// The per-user folder, ending in a separator: $APPDATA/Kinvarlet/ when APPDATA is set, else
// $XDG_DATA_HOME/Kinvarlet/, else ~/.local/share/Kinvarlet/. Read afresh on every call.
std::u16string GetAppDataFolder();

// The per-user folder + "config.ini".
std::u16string ConfigFilePath();

// The folder of the safety copies: "backups" in the per-user folder, ending in a separator.
std::u16string SafetyCopyFolder();

// The part of the path up to and including its last '\' or '/'; empty when there is none.
std::u16string DirectoryOf(const std::u16string& path);

// Whether the path ends in ".csv", in any case.
bool EndsWithCsvIgnoringCase(std::u16string_view path);

// A SavePath as the program takes it: a relative path lies in the per-user folder, never in the
// folder the program happens to be started from.
std::u16string ResolveSavePath(const std::u16string& value);

// Whether a database path can be stored as SavePath: config.ini gives it back whole (see
// ReadsBackWhole) and the next start takes it for a database, not an old CSV setting.
bool IsStorableSavePath(const std::u16string& path);

// Start-up: reads config.ini and decides DatabasePath, LegacyCsvPath and ConfigNeedsWrite. A
// SavePath longer than config.ini can give back leaves DatabasePath empty: the database it names
// cannot be found, and a new one is never made at a path cut short.
void ResolveStoragePaths(StoragePaths& paths);

// Writes DatabasePath as [Settings] SavePath of config.ini, keeping everything else in the file.
// False when config.ini cannot be written.
bool WriteSavePathSetting(const StoragePaths& paths);

} // namespace kinvarlet
