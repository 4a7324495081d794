/*
 * Sets owner-only modes in the creating call itself, so nothing made here is ever open to others
 * first, and narrows what already exists.
 */
#include "store/PrivateFiles.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kinvarlet {

bool CreatePrivateFolder(const std::filesystem::path& folder) {
    // A taken name passes here; the folder check below still refuses a plain file.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

bool CreatePrivateFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) {
        return !folder.empty();
    }
    const std::filesystem::path parent = folder.parent_path();
    // Recurses upwards first because mkdir makes one level; a root is its own parent, hence the
    // comparison.
    if (!parent.empty() && parent != folder && !CreatePrivateFolders(parent)) {
        return false;
    }
    return CreatePrivateFolder(folder);
}

bool CreatePrivateFile(const std::filesystem::path& file) {
    // O_EXCL: a name that is taken (a file, a link, anything) is left exactly as it is.
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        close(fd);
        return true;
    }
    return errno == EEXIST;
}

void NarrowToOwner(const std::filesystem::path& path) {
    struct stat st {};
    // Links are skipped because chmod would follow them to their target.
    if (lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode) || (st.st_mode & 077) == 0) {
        return;
    }
    // Keeps the owner's and special bits: 0644 becomes 0600, 0755 becomes 0700.
    chmod(path.c_str(), st.st_mode & 07700);
}

} // namespace kinvarlet
