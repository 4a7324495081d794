#include "panels/settings/SettingsPanel.h"

#include "panels/settings/SettingsDialogs.h"
#include "panels/settings/SettingsLayout.h"
#include "store/Backup.h"
#include "store/ChangeSavePath.h"
#include "store/DataStore.h"
#include "store/Reset.h"
#include "store/Restore.h"
#include "store/SafetyCopy.h"
#include "store/StoragePaths.h"
#include "ui/AppContext.h"
#include "ui/Dialogs.h"
#include "ui/OwnerButton.h"
#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QFileInfo>
#include <QPainter>
#include <QPen>

#include <utility>

namespace kinvarlet {

namespace {

const QString SettingsTitle = QStringLiteral("設定");
const QString RowLabels[] = {QStringLiteral("保存場所"), QStringLiteral("バックアップ"),
                             QStringLiteral("全データ削除"), QStringLiteral("バックアップから復元")};

} // namespace

SettingsPanel::SettingsPanel(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("SettingsPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibility();
    setAccessibleName(SettingsTitle);
}

void SettingsPanel::AttachButtons(const SettingsButtons& buttons) {
    buttons_ = buttons;
    connect(buttons_.change, &QAbstractButton::clicked, this, &SettingsPanel::ChangeSaveLocation);
    connect(buttons_.backup, &QAbstractButton::clicked, this, &SettingsPanel::BackupNow);
    connect(buttons_.reset, &QAbstractButton::clicked, this, &SettingsPanel::ResetData);
    connect(buttons_.restore, &QAbstractButton::clicked, this, &SettingsPanel::Restore);
    DescribeButtons();
}

QString SettingsPanel::SavePathRowText() const {
    return RowLabels[0] + QStringLiteral(": ") + ToQString(context_.store.paths.DatabasePath);
}

void SettingsPanel::DescribeButtons() {
    const std::pair<OwnerButton*, QString> rows[] = {
        {buttons_.change, SavePathRowText()},
        {buttons_.backup, RowLabels[1]},
        {buttons_.reset, RowLabels[2]},
        {buttons_.restore, RowLabels[3]}};
    for (const auto& [button, description] : rows) {
        if (button) {
            button->setAccessibleDescription(description);
        }
    }
}

QString SettingsPanel::AccessibleSummaryText() const {
    return QStringList{SavePathRowText(), RowLabels[1], RowLabels[2], RowLabels[3]}.join(QStringLiteral("、"));
}

void SettingsPanel::LayoutChildren() {
    // The main window creates the buttons; where they stand is this panel's layout.
    const SettingsLayout layout = LayoutSettingsPanel(width(), height());
    const std::pair<OwnerButton*, Rect> places[] = {{buttons_.change, layout.changeButton},
                                                    {buttons_.backup, layout.backupButton},
                                                    {buttons_.reset, layout.resetButton},
                                                    {buttons_.restore, layout.restoreButton}};
    for (const auto& [button, place] : places) {
        if (button) {
            button->setGeometry(ToQRect(place));
        }
    }
    update();
}

void SettingsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Background);
    const SettingsLayout layout = LayoutSettingsPanel(width(), height());
    const SettingsCardParts parts = LayoutSettingsCard(layout);
    const Fonts& fonts = context_.fonts;

    DrawSectionHeader(painter, layout.title, SettingsTitle, fonts);
    DrawCard(painter, layout.card);

    DrawTextLine(painter, parts.groupHeading, QStringLiteral("データ"), fonts.FontBold, Theme::TextSecondary,
                 Qt::AlignLeft | Qt::AlignVCenter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Theme::CardBorder, 1, Qt::SolidLine, Qt::FlatCap));
    // A flat-capped line leaves out its end point, as the rule's right end wants.
    painter.drawLine(QPoint(parts.ruleLeft, parts.ruleY), QPoint(parts.ruleRight, parts.ruleY));
    painter.restore();

    // The longest label needs 140 px in the fallback face: condensed to fit its 130-px box, it keeps
    // its last character.
    for (size_t i = 0; i < parts.rowLabels.size(); ++i) {
        const Rect& box = parts.rowLabels[i];
        DrawTextLine(painter, box, RowLabels[i],
                     FontToFit(fonts.FontNormal, RowLabels[i], box.right - box.left, painter.device()),
                     Theme::TextSecondary, Qt::AlignLeft | Qt::AlignVCenter);
    }
    DrawTextLine(painter, parts.databasePath, ToQString(context_.store.paths.DatabasePath),
                 fonts.FontSmall, Theme::TextMuted, Qt::AlignLeft | Qt::AlignVCenter, true);
}

void SettingsPanel::Tell(const QString& text, bool success) {
    context_.dialogs.Message(this, ToQString(AppCaption), text,
                             success ? MessageIcon::Information : MessageIcon::Error, MessageButtons::Ok);
}

bool SettingsPanel::Confirm(const QString& text) {
    return context_.dialogs.Message(this, QStringLiteral("確認"), text, MessageIcon::Warning,
                                    MessageButtons::YesNoSafeNo) == MessageAnswer::Yes;
}

void SettingsPanel::TellDone(const QString& text, const std::optional<std::u16string>& copy) {
    if (!copy) {
        Tell(text, true);
        return;
    }
    const QString name = ToQString(copy->substr(DirectoryOf(*copy).size()));
    Tell(text + QStringLiteral("\n元のデータは backups フォルダーの %1 に保存してあります。").arg(name), true);
}

bool SettingsPanel::SafetyCopyOrConsent(bool copied) {
    return copied || Confirm(QStringLiteral("元に戻すためのコピーを backups フォルダーに保存できませんでした。\n"
                                  "コピーなしで続行しますか？"));
}

void SettingsPanel::AfterListsChanged() {
    // An edit begun before would otherwise go on to update a record that is no longer the one it
    // loaded.
    context_.refreshers.EndEdits();
    // The lists were replaced: the changes kept no longer apply to them (their safety copy is
    // the way back).
    context_.history.Clear();
    context_.refreshers.RefreshAll();
}

void SettingsPanel::ChangeSaveLocation() {
    DataStore& store = context_.store;
    const std::optional<QString> chosen = context_.dialogs.SaveFileName(
        ChangeLocationRequest(this, ToQString(store.paths.DatabasePath)));
    if (!chosen) {
        return;
    }
    // Moving onto an existing file replaces its tables: keep a copy of what it held.
    const std::u16string target = chosen->toStdU16String();
    // Refused before a copy of the target is made: that copy would go into the very folder.
    if (LiesInSafetyCopyFolder(target)) {
        Tell(QStringLiteral("保存場所の変更に失敗しました。\nbackups フォルダーの中には移動できません。"), false);
        return;
    }
    if (!SafetyCopyOrConsent(MakeSafetyCopyOfFile(target, SafetyCopyKind::BeforeMove, context_.clock.Now()))) {
        return;
    }
    if (!ChangeSavePath(store, target)) {
        Tell(QStringLiteral("保存場所の変更に失敗しました。"), false);
        return;
    }
    // The rows now live in another file under other ids: the history does not reach back past
    // the move.
    context_.history.Clear();
    DescribeButtons();
    update(); // the new path
}

void SettingsPanel::BackupNow() {
    const std::optional<QString> chosen =
        context_.dialogs.SaveFileName(BackupRequest(this, context_.clock.Now()));
    if (!chosen) {
        return;
    }
    if (BackupData(context_.store, chosen->toStdU16String())) {
        Tell(QStringLiteral("バックアップが完了しました。"), true);
    } else {
        Tell(QStringLiteral("バックアップに失敗しました。"), false);
    }
}

void SettingsPanel::ResetData() {
    if (!Confirm(QStringLiteral("すべてのデータを削除しますか？\nこの操作は元に戻せません。"))) {
        return;
    }
    const std::optional<std::u16string> copy =
        MakeSafetyCopy(context_.store, SafetyCopyKind::BeforeReset, context_.clock.Now());
    if (!SafetyCopyOrConsent(copy.has_value())) {
        return;
    }
    // A reset that fails changes nothing, in the file or in the lists: the views stay as they are.
    if (ResetAllData(context_.store)) {
        AfterListsChanged();
        TellDone(QStringLiteral("データを削除しました。"), copy);
    } else {
        Tell(QStringLiteral("データの削除に失敗しました。\n"
                            "データベースファイルに書き込めなかったため、データは削除されていません。"),
             false);
    }
}

void SettingsPanel::Restore() {
    FileDialogRequest request = RestoreRequest(this);
    // The way back after a mistake is a safety copy: the dialog opens among them, until the user
    // has chosen a file elsewhere.
    const QString copies = ToQString(SafetyCopyFolder());
    request.folder = restoreFolder_ ? *restoreFolder_ : (QFileInfo(copies).isDir() ? copies : QString());
    const std::optional<QString> chosen = context_.dialogs.OpenFileName(request);
    if (!chosen) {
        return;
    }
    restoreFolder_ = QFileInfo(*chosen).absolutePath();
    const std::u16string path = chosen->toStdU16String();
    const bool legacyCsv = IsLegacyCsvPath(path);
    const QString question =
        legacyCsv
            ? QStringLiteral(
                  "選択したのは旧形式の CSV です。資産のみを復元し、現在の収入データはそのまま残ります。\n"
                  "この操作は元に戻せません。続行しますか？")
            : QStringLiteral(
                  "選択したファイルのデータ（資産・収入）を読み込み、現在のデータを上書きします。\n"
                  "この操作は元に戻せません。続行しますか？");
    if (!Confirm(question)) {
        return;
    }
    DataStore& store = context_.store;
    // The safety copy is taken only once the chosen file has proved usable, so a refused file
    // adds none; its pruning spares the chosen file, which may itself be an old copy.
    bool declined = false;
    std::optional<std::u16string> copy;
    const BeforeRestoring keepCopy = [&] {
        copy = MakeSafetyCopy(store, SafetyCopyKind::BeforeRestore, context_.clock.Now(), path);
        declined = !SafetyCopyOrConsent(copy.has_value());
        return !declined;
    };
    const bool restored =
        legacyCsv ? RestoreFromLegacyCsv(store, path, keepCopy) : RestoreFromDatabaseFile(store, path, keepCopy);
    if (!restored) {
        if (copy) {
            DiscardSafetyCopy(*copy); // nothing was overwritten
        }
        if (!declined) {
            Tell(QStringLiteral("ファイルの読み込みに失敗しました。"), false);
        }
        return;
    }
    AfterListsChanged();
    TellDone(QStringLiteral("復元が完了しました。"), copy);
}

} // namespace kinvarlet
