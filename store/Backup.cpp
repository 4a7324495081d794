#include "store/Backup.h"

#include "store/DataStore.h"
#include "store/FileIdentity.h"
#include "store/PrivateFiles.h"
#include "store/Utf.h"
#include "store/WorkFiles.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace kinvarlet {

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
    // Held while written, so that a start of another Kinvarlet never takes it for a leftover; it
    // goes, journal and all, unless it took target's place.
    TemporaryFile temporary(ToFsPath(target));
    return temporary && CopyIntoNewFile(db.get(), temporary.Path()) && temporary.MoveIntoPlace();
}

bool BackupData(DataStore& store, const std::u16string& target) {
    return store.db && SavePending(store) && BackupDatabase(store.db, store.paths.DatabasePath, target);
}

} // namespace kinvarlet
