#include "store/ChangeSavePath.h"

#include "store/DataStore.h"
#include "store/DatabaseLock.h"
#include "store/SafetyCopy.h"
#include "store/StoragePaths.h"
#include "store/TableWrites.h"

#include <utility>

namespace kinvarlet {

bool ChangeSavePath(DataStore& store, const std::u16string& requested) {
    const std::u16string newPath = ResolveSavePath(requested);
    // The next start must find the data again: a path that config.ini would not give back whole
    // (or would take for an old CSV setting) is refused before anything is written.
    if (!IsStorableSavePath(newPath)) {
        return false;
    }
    // Copies come and go in the safety-copy folder: the data would be pruned away there.
    if (LiesInSafetyCopyFolder(newPath)) {
        return false;
    }
    // Another Kinvarlet's file is never written over. The file this process holds already (under
    // any spelling) keeps its lock.
    DatabaseLock newLock;
    const bool sameLock = store.lock.Held() && store.lock.File() == DatabaseLock::LockFileFor(newPath);
    if (!sameLock && newLock.Acquire(newPath) == LockResult::HeldElsewhere) {
        return false;
    }
    const std::u16string old = store.paths.DatabasePath;
    if (!OpenDatabase(store.db, newPath)) {
        return false;
    }
    store.paths.DatabasePath = newPath;
    // The file's own rows make way for the lists, both tables in one transaction: a move that
    // fails leaves that file as it was and the lists' row ids naming rows of the old one.
    if (ReplaceBothTables(store.db, store.ledger)) {
        ListsWrittenWhole(store);
        // config.ini too: a move it does not record would be undone, unseen, at the next start.
        if (WriteSavePathSetting(store.paths)) {
            if (!sameLock) {
                store.lock = std::move(newLock); // the old file's lock goes
            }
            return true;
        }
        // The row ids now name the new file's rows: the old file is written whole at its next save.
        store.assetsPending = true;
        store.incomesPending = true;
    }
    store.paths.DatabasePath = old;
    if (!OpenDatabase(store.db, old)) {
        // Neither file: the program must not go on writing to the new one, unlocked and unknown
        // to config.ini. With no file open every save fails and keeps its change pending, until a
        // move or the next start opens one.
        CloseDatabase(store.db);
    }
    return false;
}

} // namespace kinvarlet
