#pragma once

// The files a copy or a restore writes while it works, held by the process that writes them, so
// that a start removes what a killed program left behind and never what another running
// Kinvarlet (on another database, sharing the per-user folder) is still writing.

#include <filesystem>
#include <string>

namespace kinvarlet {

// A new private file beside target named ".<name>.<random>.tmp", which a copy is written into and
// then renamed over target. It is locked (flock) for as long as the object lives and removed,
// with the journal SQLite may leave beside it, unless it was moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    explicit operator bool() const { return fd_ >= 0; }
    const std::filesystem::path& Path() const { return path_; }
    // Renames the file over target; true when it took its place.
    bool MoveIntoPlace();

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    int fd_ = -1;
    bool moved_ = false;
};

// A private folder ".restore-XXXXXX" in the per-user folder, where a restore proves the chosen
// file on copies of its own: the household's data never land in the system's shared temporary
// folder. Locked while the object lives, removed with everything in it afterwards.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    explicit operator bool() const { return fd_ >= 0; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// Removes what copies and restores killed half-way left: temporary files and journals in the
// safety-copy folder and work folders in the per-user folder that no running program holds. The
// database in use (databasePath) is never among them, whatever its name.
void RemoveLeftovers(const std::u16string& databasePath);

} // namespace kinvarlet
