#include "ui/SaveReport.h"

#include "ui/Dialogs.h"
#include "ui/ToQString.h"

namespace kinvarlet {

QString SaveFailureText() {
    return QStringLiteral("変更をデータベースファイルに保存できませんでした。\n"
                          "変更は一覧に残っており、次に保存できたときにまとめて書き込まれます。");
}

bool ReportIfNotSaved(bool saved, Dialogs& dialogs, QWidget* owner) {
    if (!saved) {
        dialogs.Message(owner, ToQString(AppCaption), SaveFailureText(), MessageIcon::Error,
                        MessageButtons::Ok);
    }
    return saved;
}

} // namespace kinvarlet
