/*
 * Words the messages for a failed save and a dropped change; ReportIfNotSaved shows only the
 * first, leaving the second to its callers.
 */
#include "ui/SaveReport.h"

#include "ui/Dialogs.h"
#include "ui/ToQString.h"

namespace kinvarlet {

QString SaveFailureText() {
    return QStringLiteral("変更をデータベースファイルに保存できませんでした。\n"
                          "変更は一覧に残っており、次に保存できたときにまとめて書き込まれます。");
}

QString SaveDroppedText() {
    return QStringLiteral("変更をデータベースファイルに保存できませんでした。\n"
                          "この記録はほかのプログラムによって書き換えられていたため、変更は取り消し、"
                          "一覧をデータベースファイルから読み直しました。");
}

bool ReportIfNotSaved(bool saved, Dialogs& dialogs, QWidget* owner) {
    if (!saved) {
        dialogs.Message(owner, ToQString(AppCaption), SaveFailureText(), MessageIcon::Error,
                        MessageButtons::Ok);
    }
    // Passed through unchanged, so a caller can report and branch in one expression.
    return saved;
}

} // namespace kinvarlet
