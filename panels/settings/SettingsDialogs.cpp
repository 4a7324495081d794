/*
 * Fills in the requests for the settings panel's file dialogs; no dialog is opened and no file
 * touched here. Changing the location and backing up share one save request and differ in title
 * and proposed name. Restoring builds its own, because it picks a file to read.
 */
#include "panels/settings/SettingsDialogs.h"

namespace kinvarlet {

namespace {

FileFilter DatabaseFilter() {
    return {QStringLiteral("Kinvarlet データベース (*.db)"), QStringLiteral("*.db")};
}

FileFilter AllFilesFilter() {
    return {QStringLiteral("すべてのファイル (*.*)"), QStringLiteral("*.*")};
}

// Both save dialogs of the panel: a database file in a folder that exists, the overwrite
// question, ".db" added to a bare name.
FileDialogRequest DatabaseSaveRequest(QWidget* owner, const QString& title, const QString& proposed) {
    FileDialogRequest request;
    request.owner = owner;
    request.title = title;
    request.defaultName = proposed;
    request.filters = {DatabaseFilter(), AllFilesFilter()};
    request.defaultSuffix = QStringLiteral("db");
    request.overwritePrompt = true;
    request.pathMustExist = true;
    return request;
}

} // namespace

FileDialogRequest ChangeLocationRequest(QWidget* owner, const QString& databasePath) {
    return DatabaseSaveRequest(owner, QStringLiteral("保存場所を選択"), databasePath);
}

FileDialogRequest BackupRequest(QWidget* owner, const LocalTime& now) {
    return DatabaseSaveRequest(owner, QStringLiteral("バックアップ先を選択"), ProposedBackupName(now));
}

FileDialogRequest RestoreRequest(QWidget* owner) {
    FileDialogRequest request;
    request.owner = owner;
    request.title = QStringLiteral("復元元のファイルを選択");
    request.filters = {DatabaseFilter(),
                       {QStringLiteral("旧形式の CSV (*.csv)"), QStringLiteral("*.csv")},
                       AllFilesFilter()};
    request.defaultSuffix = QStringLiteral("db");
    // The chosen file is a source, so it must already exist; no overwrite question is requested
    // and no name proposed.
    request.fileMustExist = true;
    request.pathMustExist = true;
    return request;
}

QString ProposedBackupName(const LocalTime& now) {
    // Zero padding keeps the names in date order: 5 March 2025 gives
    // "kinvarlet_backup_20250305.db". The time is not included, so a second backup on one day
    // proposes the same name.
    return QString::asprintf("kinvarlet_backup_%04d%02d%02d.db", now.year, now.month, now.day);
}

} // namespace kinvarlet
