/*
 * Creates locked temporary files and work folders, and clears away those whose owner is gone.
 * TemporaryFile and WorkFolder hold an flock on their descriptor until destruction, and the system
 * drops that lock when the process dies. RemoveLeftovers relies on this: it deletes a temporary
 * file or work folder only after taking the same lock without waiting. Creating and locking are
 * two steps, so both constructors check afterwards that the name still leads to the descriptor
 * they hold. Deletion comes before closing, so the lock covers it.
 */
#include "store/WorkFiles.h"

#include "store/FileIdentity.h"
#include "store/PrivateFiles.h"
#include "store/StoragePaths.h"
#include "store/Utf.h"

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kinvarlet {

namespace {

// The constructors build their names from these and RemoveLeftovers recognises leftovers by them.
constexpr std::string_view TemporaryEnding = ".tmp";
constexpr std::string_view JournalEnding = "-journal";
constexpr std::string_view WorkFolderPrefix = ".restore-";

bool EndsWith(std::string_view text, std::string_view ending) {
    // The size test must come first: for a shorter text the subtraction would wrap and substr
    // would throw.
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

void RemoveWithJournal(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::path journal = file;
    // += extends the file name itself, where /= would add a path component.
    journal += JournalEnding;
    std::filesystem::remove(journal, ignored);
}

// Opens what the path names and takes its lock; -1 when it cannot be opened or someone holds it.
int LockIfFree(const std::filesystem::path& path, int flags) {
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a FIFO of that name from stalling
    // the open. Read access is enough for flock.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | flags);
    if (fd < 0) {
        return -1;
    }
    // flock belongs to the open file, not the process, so this also fails for an object still
    // alive in this same process.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Whether fd is still the file the path names (nobody removed or replaced it meanwhile).
bool StillNamed(int fd, const std::filesystem::path& path) {
    struct stat held {};
    struct stat named {};
    // lstat does not follow a link put in the file's place. The inode number cannot be reused
    // while fd keeps the file open, so equal device and inode mean the same file.
    return fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

} // namespace

// On failure fd_ stays -1 and the object tests false. For a target "kinvarlet_1.db" and random
// number 42 the name is ".kinvarlet_1.db.42.tmp".
TemporaryFile::TemporaryFile(const std::filesystem::path& target) : target_(target) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += std::to_string(random());
        name += TemporaryEnding;
        // In the target's own folder, so that the later rename stays within one file system.
        const std::filesystem::path candidate = target.parent_path() / name;
        // O_EXCL makes the open fail if the name exists, so another program's file is never taken
        // over.
        const int fd = open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            // Only a name collision is worth another try; other errors, such as a missing folder,
            // end the attempt.
            if (errno == EEXIST) {
                continue;
            }
            return;
        }
        // Locked at once; should a start have taken the file away in between, another name.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, candidate)) {
            fd_ = fd;
            path_ = candidate;
            return;
        }
        close(fd);
    }
}

TemporaryFile::~TemporaryFile() {
    if (fd_ < 0) {
        return;
    }
    if (!moved_) {
        RemoveWithJournal(path_);
    }
    close(fd_);
}

// Succeeds at most once. After a failed rename moved_ stays false, so the call can be repeated,
// and otherwise the destructor removes the file. The descriptor and its lock stay with the file
// under its new name until destruction.
bool TemporaryFile::MoveIntoPlace() {
    if (fd_ < 0 || moved_) {
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(path_, target_, ec);
    moved_ = !ec;
    return moved_;
}

WorkFolder::WorkFolder() {
    const std::filesystem::path base = ToFsPath(GetAppDataFolder());
    if (!CreatePrivateFolders(base)) {
        return;
    }
    std::string pattern = (base / (std::string(WorkFolderPrefix) + "XXXXXX")).string();
    // mkdtemp writes the chosen letters over the X's in place, so pattern holds the real name
    // afterwards.
    if (!mkdtemp(pattern.data())) { // made 0700
        return;
    }
    const int fd = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, pattern)) {
        fd_ = fd;
        path_ = pattern;
        return;
    }
    if (fd >= 0) {
        close(fd);
    }
}

WorkFolder::~WorkFolder() {
    if (fd_ < 0) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    close(fd_);
}

void RemoveLeftovers(const std::u16string& databasePath) {
    std::error_code ec;
    // If this fails the path is empty, which makes holdsTheDatabase true for every entry, and
    // nothing it guards is removed.
    const std::filesystem::path database = std::filesystem::weakly_canonical(ToFsPath(databasePath), ec);
    // Whether the entry is the database in use or a folder holding it.
    const auto holdsTheDatabase = [&](const std::filesystem::directory_entry& entry) {
        std::error_code unknown;
        const std::filesystem::path named = std::filesystem::weakly_canonical(entry.path(), unknown);
        // Compares whole components: "/u/.restore-ab" holds "/u/.restore-ab/x.db", while
        // "/u/.restore-a" does not.
        const auto [end, rest] = std::mismatch(named.begin(), named.end(), database.begin(), database.end());
        // Doubt counts as yes, so an entry that cannot be resolved is kept.
        return unknown || database.empty() || end == named.end() ||
               SameFile(Utf8ToUtf16(entry.path().string()), databasePath);
    };
    const std::filesystem::path copies = ToFsPath(SafetyCopyFolder());
    // With ec given, a folder that cannot be opened yields an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(copies, ec)) {
        const std::string name = entry.path().filename().string();
        // The dot is the one TemporaryFile puts before the target's name, so only temporaries of
        // targets beginning with "kinvarlet_" match.
        if (!StartsWith(name, ".kinvarlet_")) {
            continue;
        }
        if (holdsTheDatabase(entry)) {
            continue;
        }
        if (EndsWith(name, TemporaryEnding)) {
            const int fd = LockIfFree(entry.path(), 0);
            if (fd >= 0) {
                RemoveWithJournal(entry.path()); // while locked: nobody takes it up meanwhile
                close(fd);
            }
        } else if (EndsWith(name, std::string(TemporaryEnding) + std::string(JournalEnding))) {
            // A journal outlives its file only when the copy was killed: a copy renames its file
            // into place only once SQLite has closed it, journal gone.
            const std::string file = entry.path().string();
            std::error_code missing;
            // The journal's own name without "-journal" is the file it belongs to. symlink_status
            // does not follow links, so a dangling link under that name still counts as existing
            // and the journal stays.
            if (!std::filesystem::exists(std::filesystem::symlink_status(
                    file.substr(0, file.size() - JournalEnding.size()), missing))) {
                std::filesystem::remove(entry.path(), missing);
            }
        }
    }
    const std::filesystem::path folder = ToFsPath(GetAppDataFolder());
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code typeError;
        // is_directory follows links, hence the separate is_symlink test: a link to a folder is
        // left alone.
        if (!StartsWith(entry.path().filename().string(), WorkFolderPrefix) ||
            !entry.is_directory(typeError) || entry.is_symlink(typeError) || holdsTheDatabase(entry)) {
            continue;
        }
        const int fd = LockIfFree(entry.path(), O_DIRECTORY);
        if (fd >= 0) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
            close(fd);
        }
    }
}

} // namespace kinvarlet
