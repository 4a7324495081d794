/*
 * Finds a safety copy to restore from, and moves a damaged database file out of the way or back
 * again. KeptDamagedPath chooses the name, and the same name must go to MoveDamagedAside and, to
 * undo that, to MoveDamagedBack. The side files travel with the database under matching suffixes.
 */
#include "store/DamagedStart.h"

#include "store/Restore.h"
#include "store/Utf.h"

#include <string>
#include <system_error>

namespace kinvarlet {

namespace {

// What SQLite may keep beside a database file: a journal, or a write-ahead log and its index.
constexpr const char* Companions[] = {"-journal", "-wal", "-shm"};

// Appends to the file name itself, with no separator: "a.db" and "-wal" give "a.db-wal".
std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix) {
    path += suffix;
    return path;
}

// Looks at the link itself, so a dangling symbolic link counts as a name in use.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

} // namespace

std::optional<SafetyCopyFile> RestorableCopy() {
    for (const SafetyCopyFile& copy :
         SafetyCopiesNewestFirst({SafetyCopyKind::Daily, SafetyCopyKind::BeforeRestore, SafetyCopyKind::BeforeReset})) {
        if (ProvesRestorable(copy.path)) {
            return copy;
        }
    }
    return std::nullopt;
}

std::filesystem::path KeptDamagedPath(const std::u16string& databasePath, const LocalTime& now) {
    const std::filesystem::path plain = WithSuffix(ToFsPath(databasePath), ".damaged-");
    const std::string stamp = Utf16ToUtf8(FileTimeStamp(now));
    std::filesystem::path kept = WithSuffix(plain, stamp.c_str());
    // A second file kept in the same second gets "_2" after its stamp, as in
    // ".damaged-20261216_120000_2".
    for (int n = 2; Exists(kept) && n <= 1000; ++n) {
        kept = WithSuffix(plain, (stamp + "_" + std::to_string(n)).c_str());
    }
    return kept;
}

bool MoveDamagedAside(const std::u16string& databasePath, const std::filesystem::path& kept) {
    const std::filesystem::path path = ToFsPath(databasePath);
    std::error_code ec;
    // The database goes first: if this fails, nothing has been moved.
    std::filesystem::rename(path, kept, ec);
    if (ec) {
        return false;
    }
    // A journal left beside the damaged file belongs to it, and must not be played into the new
    // one.
    for (const char* companion : Companions) {
        if (Exists(WithSuffix(path, companion))) {
            std::error_code ignored;
            std::filesystem::rename(WithSuffix(path, companion), WithSuffix(kept, companion), ignored);
        }
    }
    return true;
}

void MoveDamagedBack(const std::u16string& databasePath, const std::filesystem::path& kept) {
    const std::filesystem::path path = ToFsPath(databasePath);
    std::error_code ignored;
    // The side files of the replacement must go before the kept ones return to the same names; in
    // the other order this loop would delete the damaged file's own journal.
    for (const char* companion : Companions) {
        std::filesystem::remove(WithSuffix(path, companion), ignored);
    }
    std::filesystem::remove(path, ignored);
    std::filesystem::rename(kept, path, ignored);
    for (const char* companion : Companions) {
        if (Exists(WithSuffix(kept, companion))) {
            std::filesystem::rename(WithSuffix(kept, companion), WithSuffix(path, companion), ignored);
        }
    }
}

} // namespace kinvarlet
