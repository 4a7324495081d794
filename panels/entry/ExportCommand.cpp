#include "panels/entry/ExportCommand.h"

#include "store/CsvExport.h"
#include "store/Utf.h"
#include "ui/Clock.h"
#include "ui/Dialogs.h"
#include "ui/ToQString.h"

#include <QString>

namespace kinvarlet {

void RunCsvExport(QWidget* owner, Dialogs& dialogs, const Clock& clock, std::u16string_view namePrefix,
                  const std::function<bool(const std::filesystem::path&)>& write) {
    RunCsvExportAs(owner, dialogs, DefaultExportName(namePrefix, clock.Now()), write);
}

void RunCsvExportAs(QWidget* owner, Dialogs& dialogs, std::u16string_view defaultName,
                    const std::function<bool(const std::filesystem::path&)>& write) {
    FileDialogRequest request;
    request.owner = owner;
    request.defaultName = ToQString(defaultName);
    request.filters = {{QStringLiteral("CSV ファイル"), QStringLiteral("*.csv")},
                       {QStringLiteral("すべてのファイル"), QStringLiteral("*.*")}};
    request.defaultSuffix = QStringLiteral("csv");
    request.overwritePrompt = true;
    request.pathMustExist = true;
    const std::optional<QString> path = dialogs.SaveFileName(request);
    if (!path || path->isEmpty()) {
        return;
    }
    const QString caption = ToQString(AppCaption);
    if (!write(ToFsPath(path->toStdU16String()))) {
        dialogs.Message(owner, caption, QStringLiteral("エクスポートに失敗しました。"), MessageIcon::Error,
                        MessageButtons::Ok);
        return;
    }
    dialogs.Message(owner, caption, QStringLiteral("エクスポートしました。"), MessageIcon::Information,
                    MessageButtons::Ok);
}

} // namespace kinvarlet
