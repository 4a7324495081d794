#pragma once

#include <filesystem>
#include <string>

namespace kinvarlet {

// What taking the lock of a database file came to.
enum class LockResult {
    Acquired,      // this process now holds the file
    HeldElsewhere, // another running program holds it
    Unavailable,   // no lock file can be made there (a read-only folder, say): nobody holds it
};

// One program per database file: an exclusive lock on a small file beside the database
// ("<database>.lock", named after the file's resolved path, so that every spelling of the path
// and every symbolic link to the file meet at the same lock). The lock lives as long as this
// object, or until the process ends in any way, when the system drops it; a lock file left by a
// process that no longer runs is therefore simply taken over. The database itself is never
// locked this way: SQLite's own locks on it are dropped whenever the process closes any handle to
// that file.
class DatabaseLock {
public:
    DatabaseLock() = default;
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    DatabaseLock(DatabaseLock&& other) noexcept;
    DatabaseLock& operator=(DatabaseLock&& other) noexcept;

    // The lock file of a database path.
    static std::filesystem::path LockFileFor(const std::u16string& databasePath);

    // Whether a running program holds the lock of the database at the path (this process included,
    // through any DatabaseLock). Only looks: never creates a lock file, and tests with a shared lock
    // that is given up at once.
    static bool HeldByAnyone(const std::u16string& databasePath);

    // Takes the lock of the database at the path, creating the lock file (and only the last level
    // of its folder, as opening the database would). A lock already held by this object is released
    // first.
    LockResult Acquire(const std::u16string& databasePath);
    // Gives the lock up and removes its file.
    void Release();

    bool Held() const { return fd_ >= 0; }
    // The lock file while held; empty otherwise.
    const std::filesystem::path& File() const { return file_; }

private:
    int fd_ = -1;
    std::filesystem::path file_;
};

} // namespace kinvarlet
