#pragma once

// What a start does with a database file that is damaged: the window never opens on it, so the
// start itself offers the most recent safety copy a restore would take, and keeps the damaged file
// beside the restored one.

#include "store/LocalTime.h"
#include "store/SafetyCopy.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kinvarlet {

// A damaged database and the copy a start can restore in its place.
struct DamagedDatabaseOffer {
    std::u16string databasePath;
    SafetyCopyFile copy;
    std::u16string keptName; // the name the damaged file keeps beside the restored one
};

// The most recent daily, before-restore or before-reset copy that passes a restore's proof; a
// before-move copy holds another file's data and is never taken. Nothing when none passes.
std::optional<SafetyCopyFile> RestorableCopy();

// Where the damaged file is kept: beside it as "<name>.damaged-YYYYMMDD_HHMMSS", with "_2", "_3",
// ... when that name is taken.
std::filesystem::path KeptDamagedPath(const std::u16string& databasePath, const LocalTime& now);

// Renames the damaged file, with the journal or write-ahead log SQLite keeps beside it, to kept.
// False, with nothing moved, when the file itself cannot be renamed.
bool MoveDamagedAside(const std::u16string& databasePath, const std::filesystem::path& kept);

// Undoes MoveDamagedAside after a restore that failed: the new file at databasePath (and its
// journal) goes, and the damaged file comes back under its name.
void MoveDamagedBack(const std::u16string& databasePath, const std::filesystem::path& kept);

} // namespace kinvarlet
