#pragma once

#include <string>

namespace kinvarlet {

struct DataStore;

// Moves the data to the database file at newPath (a relative one lies in the per-user folder):
// takes its lock, opens it, writes both lists into it and stores the path in config.ini, then
// gives up the old file's lock. Refused when the path would not read back whole from config.ini,
// lies in the safety-copy folder, or another Kinvarlet holds the file. On failure the previous
// file stays current and locked, and DatabasePath unchanged; should the previous file not open again, no file is open afterwards.
bool ChangeSavePath(DataStore& store, const std::u16string& newPath);

} // namespace kinvarlet
