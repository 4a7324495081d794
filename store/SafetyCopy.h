#pragma once

#include "store/LocalTime.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace kinvarlet {

struct DataStore;

// What a safety copy was made for; each kind keeps its own most recent copies.
enum class SafetyCopyKind { BeforeRestore, BeforeReset, BeforeMove, Daily };

// How many copies of each kind are kept; older ones are deleted when a new one is made.
inline constexpr int SafetyCopiesKept = 20;

// The file name of a copy: kinvarlet_before-restore_YYYYMMDD_HHMMSS.db (before-reset,
// before-move likewise) and kinvarlet_daily_YYYYMMDD.db.
std::u16string SafetyCopyName(SafetyCopyKind kind, const LocalTime& when);

// Copies the current database, as the file holds it, into the safety-copy folder with SQLite's
// online backup, then deletes all but the most recent copies of the kind. Pruning never deletes
// the database in use, a file another running Kinvarlet holds, or spare (the file a restore is
// about to read). A second copy within the same second gets "_2", "_3", ... after its time. The
// copy's path, or nothing when no copy could be made.
std::optional<std::u16string> MakeSafetyCopy(DataStore& store, SafetyCopyKind kind, const LocalTime& when,
                                             const std::u16string& spare = {});

// The same for another database file, the one a command is about to overwrite; that file is
// spared by the pruning. A file that does not exist needs no copy (true).
bool MakeSafetyCopyOfFile(const std::u16string& path, SafetyCopyKind kind, const LocalTime& when);

// A copy in the safety-copy folder and when it was written.
struct SafetyCopyFile {
    std::u16string path;
    LocalTime made;
};

// The copies of the kinds in the folder, the most recently written first.
std::vector<SafetyCopyFile> SafetyCopiesNewestFirst(std::initializer_list<SafetyCopyKind> kinds);

// Whether the database path (a relative one lies in the per-user folder) is in the safety-copy
// folder or a folder below it, under any spelling: the data never live there, where copies come
// and go.
bool LiesInSafetyCopyFolder(const std::u16string& path);

// Takes group and others' permissions away from the folder and the copies in it, which an older
// version made with the usual mode.
void NarrowSafetyCopies();

// Deletes a copy made for a command that then failed, so that it leaves nothing behind.
void DiscardSafetyCopy(const std::u16string& copy);

// The copy of the first start of a day: made unless the day's copy exists already. True when the
// day's copy exists afterwards.
bool MakeDailyCopy(DataStore& store, const LocalTime& when);

} // namespace kinvarlet
