/*
 * Derives the storage paths from one per-user folder, worked out afresh from the environment on
 * each call. ResolveStoragePaths combines that folder with the SavePath setting and fills a
 * StoragePaths, whose flags tell the start-up what to ask and what to write back. It must run
 * before the database is opened; WriteSavePathSetting belongs after a successful open, so that a
 * failed start leaves config.ini unchanged.
 */
#include "store/StoragePaths.h"

#include "store/IniFile.h"
#include "store/PrivateFiles.h"
#include "store/Utf.h"

#include <cstdlib>
#include <system_error>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace kinvarlet {

namespace {

#ifdef _WIN32
constexpr char16_t Separator = u'\\';
#else
constexpr char16_t Separator = u'/';
#endif

constexpr std::u16string_view FolderName = u"Kinvarlet";
constexpr std::u16string_view ConfigFileName = u"config.ini";
constexpr std::u16string_view DatabaseFileName = u"kinvarlet.db";
constexpr std::u16string_view LegacyFileName = u"data.csv";
constexpr std::u16string_view SettingsSection = u"Settings";
constexpr std::u16string_view SavePathKey = u"SavePath";

// An environment variable as UTF-16; nothing when it is unset or empty.
std::u16string Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) {
        return {};
    }
    return Utf8ToUtf16(value);
}

std::u16string HomeFolder() {
    std::u16string home = Environment("HOME");
#ifndef _WIN32
    if (home.empty()) {
        // With HOME unset or empty, the account's entry in the system's user database still gives
        // a home folder.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
            home = Utf8ToUtf16(pw->pw_dir);
        }
    }
#endif
    return home;
}

// Where per-user data go when APPDATA is not set: the XDG data folder (only an absolute one
// counts), else ~/.local/share.
std::u16string UserDataBase() {
    std::u16string xdg = Environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == u'/') {
        return xdg;
    }
    return HomeFolder() + u"/.local/share";
}

bool PathExists(const std::u16string& path) {
    std::error_code ec;
    // The error_code overload doesn't throw: a path that cannot be examined counts as absent, so
    // no import is tried from it.
    return std::filesystem::exists(ToFsPath(path), ec);
}

} // namespace

// Folds only the letters A to Z, so "DATA.CSV" matches whatever the locale.
bool EndsWithCsvIgnoringCase(std::u16string_view path) {
    constexpr std::u16string_view Csv = u".csv";
    if (path.size() < Csv.size()) {
        return false;
    }
    const std::u16string_view tail = path.substr(path.size() - Csv.size());
    for (size_t i = 0; i < Csv.size(); ++i) {
        char16_t c = tail[i];
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
        if (c != Csv[i]) {
            return false;
        }
    }
    return true;
}

std::u16string GetAppDataFolder() {
    std::u16string base = Environment("APPDATA");
    if (base.empty()) {
        base = UserDataBase();
    }
    // The trailing separator is part of the result: callers append a file name directly.
    return base + Separator + std::u16string(FolderName) + Separator;
}

std::u16string ConfigFilePath() {
    return GetAppDataFolder() + std::u16string(ConfigFileName);
}

std::u16string SafetyCopyFolder() {
    return GetAppDataFolder() + u"backups" + static_cast<char16_t>(std::filesystem::path::preferred_separator);
}

std::u16string DirectoryOf(const std::u16string& path) {
    // Either slash ends the folder part, and it is kept: "/data/old.csv" gives "/data/", a bare
    // file name gives an empty string.
    const size_t last = path.find_last_of(u"\\/");
    if (last == std::u16string::npos) {
        return {};
    }
    return path.substr(0, last + 1);
}

void ResolveStoragePaths(StoragePaths& paths) {
    const std::u16string folder = GetAppDataFolder();
    // The parents too: on a fresh account ~/.local/share may not exist yet. A folder that
    // cannot be created shows up later, when the database cannot be opened.
    CreatePrivateFolders(ToFsPath(folder));

    const IniValue setting = ReadIniValue(folder + std::u16string(ConfigFileName), SettingsSection, SavePathKey);

    paths.LegacyCsvPath.clear();
    paths.ConfigNeedsWrite = false;
    paths.NamedBySetting = false;

    // A cut value would name the wrong file. The empty path makes StartData stop with CannotOpen
    // instead of falling back to the default database.
    if (setting.cut) {
        paths.DatabasePath.clear();
        return;
    }
    const std::u16string value = setting.text.empty() ? std::u16string() : ResolveSavePath(setting.text);
    if (value.empty()) {
        paths.DatabasePath = folder + std::u16string(DatabaseFileName);
        const std::u16string legacy = folder + std::u16string(LegacyFileName);
        if (PathExists(legacy)) {
            paths.LegacyCsvPath = legacy;
        }
        // Once the path is saved, the next start takes the last branch below and no longer looks
        // for the CSV file.
        paths.ConfigNeedsWrite = true;
    } else if (EndsWithCsvIgnoringCase(value)) {
        // An old setting naming the CSV data file: the database goes next to it.
        paths.DatabasePath = DirectoryOf(value) + std::u16string(DatabaseFileName);
        if (PathExists(value)) {
            paths.LegacyCsvPath = value;
        }
        paths.ConfigNeedsWrite = true;
    } else {
        paths.DatabasePath = value;
        // Only here does a missing file make StartData ask first; in the other branches a new
        // database is expected.
        paths.NamedBySetting = true;
    }
}

bool WriteSavePathSetting(const StoragePaths& paths) {
    return WriteIniString(ConfigFilePath(), SettingsSection, SavePathKey, paths.DatabasePath);
}

std::u16string ResolveSavePath(const std::u16string& value) {
    // An empty value stays empty, since prefixing it would yield the folder itself as a database
    // path.
    if (value.empty() || ToFsPath(value).is_absolute()) {
        return value;
    }
    return GetAppDataFolder() + value;
}

bool IsStorableSavePath(const std::u16string& path) {
    // Each refused path would lead the next start elsewhere: an empty one to the default file, a
    // cut one to no database, a ".csv" one to kinvarlet.db beside it.
    return !path.empty() && ReadsBackWhole(path) && !EndsWithCsvIgnoringCase(path);
}

} // namespace kinvarlet
