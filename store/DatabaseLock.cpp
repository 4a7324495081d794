#include "store/DatabaseLock.h"

#include "store/PrivateFiles.h"
#include "store/StoragePaths.h"
#include "store/Utf.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kinvarlet {

namespace {

// A few rounds are plenty: another round is needed only when the previous holder removed the
// file between our open and our lock.
constexpr int MaxAttempts = 8;

// Opens the lock file, creating it when missing; -1 when that cannot be done. A lock file that
// is there but not ours to write still locks. O_NONBLOCK keeps a FIFO of that name from
// blocking the open; such a file is refused below.
int OpenLockFile(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd >= 0 || errno != EACCES) {
        return fd;
    }
    return open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

bool SameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

DatabaseLock::~DatabaseLock() {
    Release();
}

DatabaseLock::DatabaseLock(DatabaseLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), file_(std::exchange(other.file_, {})) {}

DatabaseLock& DatabaseLock::operator=(DatabaseLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        file_ = std::exchange(other.file_, {});
    }
    return *this;
}

std::filesystem::path DatabaseLock::LockFileFor(const std::u16string& databasePath) {
    const std::filesystem::path path = ToFsPath(databasePath);
    std::error_code ec;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    if (ec) {
        resolved = std::filesystem::absolute(path, ec).lexically_normal();
    }
    resolved += ".lock";
    return resolved;
}

bool DatabaseLock::HeldByAnyone(const std::u16string& databasePath) {
    if (databasePath.empty()) {
        return false;
    }
    const std::filesystem::path file = LockFileFor(databasePath);
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        return false; // no lock file: nobody holds the database
    }
    struct stat st {};
    bool held = false;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    }
    close(fd); // drops the shared lock, if it was taken
    return held;
}

LockResult DatabaseLock::Acquire(const std::u16string& databasePath) {
    Release();
    if (databasePath.empty()) {
        return LockResult::Unavailable;
    }
    // The database's folder is made here as opening the database would make it (its last level
    // only), so that the first start in a new folder is locked too.
    if (const std::u16string dir = DirectoryOf(databasePath); !dir.empty()) {
        CreatePrivateFolder(ToFsPath(dir));
    }
    const std::filesystem::path file = LockFileFor(databasePath);
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const int fd = OpenLockFile(file);
        if (fd < 0) {
            return LockResult::Unavailable;
        }
        struct stat held {};
        if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            close(fd);
            return LockResult::Unavailable;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            close(fd);
            // Only a lock that someone holds means "in use"; a file system without locks does not.
            return error == EWOULDBLOCK ? LockResult::HeldElsewhere : LockResult::Unavailable;
        }
        // A holder removes the file as it lets go: the file locked must still be the one named.
        struct stat named {};
        if (stat(file.c_str(), &named) == 0 && SameInode(held, named)) {
            fd_ = fd;
            file_ = file;
            return LockResult::Acquired;
        }
        close(fd);
    }
    return LockResult::HeldElsewhere;
}

void DatabaseLock::Release() {
    if (fd_ < 0) {
        return;
    }
    // Removed while still locked, so that nobody can take the lock of a file that is going away
    // without seeing it go (see the inode check above).
    unlink(file_.c_str());
    close(fd_);
    fd_ = -1;
    file_.clear();
}

} // namespace kinvarlet
