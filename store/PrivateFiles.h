#pragma once

// The household's finances are for the user's eyes only: every folder the program makes is 0700
// and every file it makes (the database, copies, lock files, trial copies) 0600, whatever the
// process's mask, on a computer others may use too.

#include <filesystem>

namespace kinvarlet {

// Makes the folder (its last level only) with mode 0700 when it is missing. True when it is a
// folder afterwards.
bool CreatePrivateFolder(const std::filesystem::path& folder);

// The same for every missing level of the path.
bool CreatePrivateFolders(const std::filesystem::path& folder);

// Makes an empty file with mode 0600 when nothing has the name yet, so that SQLite, which would
// make it with the usual mode, opens a private one (its journal takes the file's mode). A file that
// exists keeps its mode. False only when the file could not be made.
bool CreatePrivateFile(const std::filesystem::path& file);

// Takes every permission of group and others away from a file or folder of the program's own
// that an older version made with the usual mode.
void NarrowToOwner(const std::filesystem::path& path);

} // namespace kinvarlet
