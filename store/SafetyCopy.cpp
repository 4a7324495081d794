#include "store/SafetyCopy.h"

#include "store/Backup.h"
#include "store/DataStore.h"
#include "store/DatabaseLock.h"
#include "store/FileIdentity.h"
#include "store/PrivateFiles.h"
#include "store/StoragePaths.h"
#include "store/Utf.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace kinvarlet {

namespace {

std::string KindName(SafetyCopyKind kind) {
    switch (kind) {
    case SafetyCopyKind::BeforeRestore:
        return "before-restore";
    case SafetyCopyKind::BeforeReset:
        return "before-reset";
    case SafetyCopyKind::BeforeMove:
        return "before-move";
    case SafetyCopyKind::Daily:
        break;
    }
    return "daily";
}

std::string Prefix(SafetyCopyKind kind) {
    return "kinvarlet_" + KindName(kind) + "_";
}

std::filesystem::path Folder() {
    return ToFsPath(SafetyCopyFolder());
}

// The copy's name in the folder, before any "_2" that a name already taken gets.
std::filesystem::path CopyPath(SafetyCopyKind kind, const LocalTime& when) {
    return Folder() / ToFsPath(SafetyCopyName(kind, when));
}

// The numbers in a copy's name after its kind ("20261215_153000_2" gives 20261215, 153000, 2),
// which order the copies of one kind from the oldest to the most recent; nothing for a name that
// is not a copy of that kind, so files put there by hand are never deleted.
std::optional<std::vector<long long>> CopyOrder(const std::string& name, const std::string& prefix) {
    constexpr std::string_view Ending = ".db";
    if (name.size() <= prefix.size() + Ending.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - Ending.size(), Ending.size(), Ending) != 0) {
        return std::nullopt;
    }
    const std::string_view stamp(name.data() + prefix.size(), name.size() - prefix.size() - Ending.size());
    std::vector<long long> numbers;
    size_t start = 0;
    while (start <= stamp.size()) {
        const size_t end = std::min(stamp.find('_', start), stamp.size());
        const std::string_view digits = stamp.substr(start, end - start);
        if (digits.empty() || digits.size() > 15 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        numbers.push_back(std::stoll(std::string(digits)));
        start = end + 1;
    }
    return numbers;
}

// Whether pruning must leave the file alone: one of the spared files (compared by identity, as a
// name says nothing about which file is in use), or the database of a running Kinvarlet.
bool MustSpare(const std::filesystem::path& copy, const std::vector<std::u16string>& spared) {
    const std::u16string path = Utf8ToUtf16(copy.string());
    return std::any_of(spared.begin(), spared.end(), [&](const std::u16string& s) { return SameFile(path, s); }) ||
           DatabaseLock::HeldByAnyone(path);
}

// Deletes the oldest copies of the kind until only the most recent ones are left, never one that
// must be spared.
void PruneCopies(SafetyCopyKind kind, const std::vector<std::u16string>& spared) {
    const std::string prefix = Prefix(kind);
    std::vector<std::pair<std::vector<long long>, std::filesystem::path>> copies;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) {
            continue;
        }
        if (auto order = CopyOrder(entry.path().filename().string(), prefix)) {
            copies.emplace_back(std::move(*order), entry.path());
        }
    }
    if (copies.size() <= static_cast<size_t>(SafetyCopiesKept)) {
        return;
    }
    std::sort(copies.begin(), copies.end());
    size_t surplus = copies.size() - static_cast<size_t>(SafetyCopiesKept);
    for (size_t i = 0; i < copies.size() && surplus > 0; ++i) {
        if (MustSpare(copies[i].second, spared)) {
            continue;
        }
        std::error_code ignored;
        std::filesystem::remove(copies[i].second, ignored);
        --surplus;
    }
}

// A name in the folder that no copy has yet: the plain name, else with "_2", "_3", ...
std::filesystem::path FreshCopyPath(SafetyCopyKind kind, const LocalTime& when) {
    const std::filesystem::path plain = CopyPath(kind, when);
    std::filesystem::path candidate = plain;
    for (int n = 2;; ++n) {
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)) || n > 1000) {
            return candidate;
        }
        candidate = plain.parent_path() / (plain.stem().string() + "_" + std::to_string(n) + ".db");
    }
}

bool PrepareFolder() {
    return CreatePrivateFolders(Folder());
}

// Copies the database open on db (the file at databasePath) into the folder and prunes the
// kind's older copies, sparing that file and the others named.
std::optional<std::u16string> CopyIntoFolder(DatabaseHandle& db, const std::u16string& databasePath,
                                             SafetyCopyKind kind, const std::filesystem::path& target,
                                             std::vector<std::u16string> spared) {
    const std::u16string copy = Utf8ToUtf16(target.string());
    if (!PrepareFolder() || !BackupDatabase(db, databasePath, copy)) {
        return std::nullopt;
    }
    spared.push_back(databasePath);
    PruneCopies(kind, spared);
    return copy;
}

} // namespace

std::u16string SafetyCopyName(SafetyCopyKind kind, const LocalTime& when) {
    return Utf8ToUtf16(Prefix(kind)) + FileTimeStamp(when, kind != SafetyCopyKind::Daily) + u".db";
}

std::optional<std::u16string> MakeSafetyCopy(DataStore& store, SafetyCopyKind kind, const LocalTime& when,
                                             const std::u16string& spare) {
    if (!store.db) {
        return std::nullopt;
    }
    // The file is copied as it is, not saved first: a command that is then refused must leave it
    // byte for byte as it was.
    return CopyIntoFolder(store.db, store.paths.DatabasePath, kind, FreshCopyPath(kind, when), {spare});
}

bool MakeSafetyCopyOfFile(const std::u16string& path, SafetyCopyKind kind, const LocalTime& when) {
    std::error_code ec;
    if (!std::filesystem::exists(ToFsPath(path), ec)) {
        return !ec;
    }
    DatabaseHandle db;
    return OpenDatabaseReadOnly(db, path) && CopyIntoFolder(db, path, kind, FreshCopyPath(kind, when), {});
}

std::vector<SafetyCopyFile> SafetyCopiesNewestFirst(std::initializer_list<SafetyCopyKind> kinds) {
    struct Found {
        std::filesystem::file_time_type written;
        std::vector<long long> order;
        std::filesystem::path path;
    };
    std::vector<Found> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) {
            continue;
        }
        for (const SafetyCopyKind kind : kinds) {
            if (auto order = CopyOrder(entry.path().filename().string(), Prefix(kind))) {
                found.push_back({entry.last_write_time(typeError), std::move(*order), entry.path()});
                break;
            }
        }
    }
    // The moment each was written, not its name: a daily copy's name has no time of day.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.written != b.written ? a.written > b.written : a.order > b.order;
    });
    std::vector<SafetyCopyFile> copies;
    for (const Found& f : found) {
        const std::time_t written = std::chrono::system_clock::to_time_t(
            std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                std::chrono::file_clock::to_sys(f.written)));
        std::tm local{};
        localtime_r(&written, &local);
        copies.push_back({Utf8ToUtf16(f.path.string()),
                          LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                    local.tm_min, local.tm_sec}});
    }
    return copies;
}

bool LiesInSafetyCopyFolder(const std::u16string& path) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(Folder().parent_path(), ec);
    const std::filesystem::path target = std::filesystem::weakly_canonical(ToFsPath(ResolveSavePath(path)), ec);
    if (folder.empty() || target.empty()) {
        return false;
    }
    // By name, for a folder that is not there yet; by identity, for one reached another way (a
    // bind mount, say).
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    if (end == folder.end()) {
        return true;
    }
    for (std::filesystem::path above = target.parent_path(); !above.empty(); above = above.parent_path()) {
        if (std::filesystem::equivalent(above, folder, ec) && !ec) {
            return true;
        }
        if (above == above.root_path()) {
            break;
        }
    }
    return false;
}

void NarrowSafetyCopies() {
    const std::filesystem::path folder = Folder();
    NarrowToOwner(folder);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // The program's own files there all start with its name: copies, their temporary files
        // and the lock files of copies opened as a database.
        const std::string name = entry.path().filename().string();
        if (name.rfind("kinvarlet_", 0) == 0 || name.rfind(".kinvarlet_", 0) == 0) {
            NarrowToOwner(entry.path());
        }
    }
}

void DiscardSafetyCopy(const std::u16string& copy) {
    std::error_code ignored;
    std::filesystem::remove(ToFsPath(copy), ignored);
}

bool MakeDailyCopy(DataStore& store, const LocalTime& when) {
    const std::filesystem::path target = CopyPath(SafetyCopyKind::Daily, when);
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) {
        return true;
    }
    return store.db && CopyIntoFolder(store.db, store.paths.DatabasePath, SafetyCopyKind::Daily, target, {});
}

} // namespace kinvarlet
