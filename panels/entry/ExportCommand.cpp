/*
 * Runs a CSV export from the save dialog to the closing message. The user picks the path, and the
 * caller's functions do the writing. The caller may also name a companion, a second file worked
 * out from the chosen path. Whether an existing companion may be replaced is settled before the
 * first write, and the main file is written before it.
 */
#include "panels/entry/ExportCommand.h"

#include "store/CsvExport.h"
#include "store/Utf.h"
#include "ui/Clock.h"
#include "ui/Dialogs.h"
#include "ui/ToQString.h"

#include <QCoreApplication>
#include <QString>

#include <system_error>

namespace kinvarlet {

namespace {

QString FileName(const std::filesystem::path& path) {
    return ToQString(Utf8ToUtf16(path.filename().string()));
}

// The save dialog's own question before it replaces a file, in its words (Qt's, translated as the
// dialog is): true when the file may be replaced.
bool MayReplace(QWidget* owner, Dialogs& dialogs, const std::filesystem::path& path) {
    // Context and source text are the lookup key for Qt's translation; with a changed wording the
    // English text would be shown.
    const QString caption = QCoreApplication::translate("QFileDialog", "Save As");
    const QString text =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?").arg(FileName(path));
    // Any answer but Yes keeps the existing file.
    return dialogs.Message(owner, caption, text, MessageIcon::Warning, MessageButtons::YesNoSafeNo) ==
           MessageAnswer::Yes;
}

} // namespace

void RunCsvExport(QWidget* owner, Dialogs& dialogs, const Clock& clock, std::u16string_view namePrefix,
                  const std::function<bool(const std::filesystem::path&)>& write,
                  const std::function<std::optional<CsvCompanion>(const std::filesystem::path&)>& companion) {
    RunCsvExportAs(owner, dialogs, DefaultExportName(namePrefix, clock.Now()), write, companion);
}

void RunCsvExportAs(QWidget* owner, Dialogs& dialogs, std::u16string_view defaultName,
                    const std::function<bool(const std::filesystem::path&)>& write,
                    const std::function<std::optional<CsvCompanion>(const std::filesystem::path&)>& companion) {
    FileDialogRequest request;
    request.owner = owner;
    request.defaultName = ToQString(defaultName);
    request.filters = {{QStringLiteral("CSV ファイル"), QStringLiteral("*.csv")},
                       {QStringLiteral("すべてのファイル"), QStringLiteral("*.*")}};
    request.defaultSuffix = QStringLiteral("csv");
    request.overwritePrompt = true;
    request.pathMustExist = true;
    const std::optional<QString> path = dialogs.SaveFileName(request);
    // A cancelled dialog ends the export without a message.
    if (!path || path->isEmpty()) {
        return;
    }
    const QString caption = ToQString(AppCaption);
    const std::filesystem::path chosen = ToFsPath(path->toStdU16String());
    const std::optional<CsvCompanion> second = companion ? companion(chosen) : std::nullopt;
    std::error_code ec;
    // The save dialog's overwrite prompt covers only the chosen path, so the companion needs its
    // own question. A No skips the companion alone. If exists() fails it returns false through ec
    // instead of throwing, and the write is tried without asking.
    const bool writeSecond = second && (!std::filesystem::exists(second->path, ec) || MayReplace(owner, dialogs, second->path));
    if (!write(chosen)) {
        dialogs.Message(owner, caption, QStringLiteral("エクスポートに失敗しました。"), MessageIcon::Error,
                        MessageButtons::Ok);
        return;
    }
    // The main file is already written here and stays, so the message names the companion.
    if (writeSecond && !second->write(second->path)) {
        dialogs.Message(owner, caption,
                        QStringLiteral("エクスポートに失敗しました。\n%1 を書き出せませんでした。").arg(FileName(second->path)),
                        MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    QString done = QStringLiteral("エクスポートしました。");
    if (writeSecond) {
        done += QStringLiteral("\n内訳は %1 に書き出しました。").arg(FileName(second->path));
    } else if (second) {
        done += QStringLiteral("\n内訳の %1 は置き換えていません。").arg(FileName(second->path));
    }
    dialogs.Message(owner, caption, done, MessageIcon::Information, MessageButtons::Ok);
}

} // namespace kinvarlet
