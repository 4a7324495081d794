#include "store/Backup.h"

#include "store/DataStore.h"
#include "store/FileIdentity.h"
#include "store/PrivateFiles.h"
#include "store/Utf.h"

#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <system_error>

namespace kinvarlet {

namespace {

// A name beside target that nothing uses yet: ".<name>.<random>.tmp" in the same folder, so the
// final rename stays within one file system.
std::filesystem::path FreshTemporaryBeside(const std::filesystem::path& target) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const std::filesystem::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += std::to_string(random());
        name += ".tmp";
        const std::filesystem::path candidate = folder / name;
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) {
            return candidate;
        }
    }
    return {};
}

// Removes a temporary database file and the journal SQLite may have left beside it.
void RemoveTemporary(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::path journal = file;
    journal += "-journal";
    std::filesystem::remove(journal, ignored);
}

} // namespace

bool CopyIntoNewFile(sqlite3* source, const std::filesystem::path& path) {
    CreatePrivateFile(path);
    sqlite3* target = nullptr;
    const int openRc = sqlite3_open_v2(DatabaseFileName(Utf8ToUtf16(path.string())).c_str(), &target,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = openRc == SQLITE_OK;
    if (ok) {
        ok = CopyAllPages(source, target);
    }
    // A close that fails would leave the file's last state uncertain.
    ok = sqlite3_close(target) == SQLITE_OK && ok;
    return ok;
}

bool BackupDatabase(DatabaseHandle& db, const std::u16string& databasePath, const std::u16string& target) {
    if (!db || target.empty()) {
        return false;
    }
    // Renaming a copy over the live file would leave the connection writing to a file that no
    // longer has a name.
    if (SameFile(target, databasePath)) {
        return false;
    }
    const std::filesystem::path targetPath = ToFsPath(target);
    const std::filesystem::path temporary = FreshTemporaryBeside(targetPath);
    if (temporary.empty()) {
        return false;
    }
    if (!CopyIntoNewFile(db.get(), temporary)) {
        RemoveTemporary(temporary);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, targetPath, ec);
    if (ec) {
        RemoveTemporary(temporary);
        return false;
    }
    return true;
}

bool BackupData(DataStore& store, const std::u16string& target) {
    return store.db && SavePending(store) && BackupDatabase(store.db, store.paths.DatabasePath, target);
}

} // namespace kinvarlet
