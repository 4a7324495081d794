#pragma once

#include "ui/Accessibility.h"

#include <QWidget>

#include <optional>
#include <string>

namespace kinvarlet {

struct AppContext;
class OwnerButton;

// The settings panel's controls: its four command buttons, which the main window creates with the
// panel.
enum SettingsControlId : int {
    IdChangeSavePath = 1061,
    IdBackupNow = 1062,
    IdResetData = 1063,
    IdRestore = 1064,
};

// The four command buttons of the settings panel; the main window creates and places them.
struct SettingsButtons {
    OwnerButton* change = nullptr;  // IdChangeSavePath
    OwnerButton* backup = nullptr;  // IdBackupNow
    OwnerButton* reset = nullptr;   // IdResetData
    OwnerButton* restore = nullptr; // IdRestore
};

// Panel 4: where the database lives, backup, reset and restore.
class SettingsPanel : public QWidget, public AccessibleSummary {
    Q_OBJECT

public:
    SettingsPanel(AppContext& context, QWidget* parent);

    // The main window hands over the four buttons it created on this panel; a click on each runs
    // its command.
    void AttachButtons(const SettingsButtons& buttons);
    const SettingsButtons& Buttons() const { return buttons_; }

    // Places the children for the panel's current size; the main window calls it after every move.
    void LayoutChildren();

    // The four commands, as the buttons run them.
    void ChangeSaveLocation(); // IdChangeSavePath
    void BackupNow();          // IdBackupNow
    void ResetData();          // IdResetData
    void Restore();            // IdRestore

    // The painted rows, each label with what it shows (the database's path on the first).
    QString AccessibleSummaryText() const override;
    QAccessible::Role AccessibleSummaryRole() const override { return QAccessible::Pane; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A result message of the panel: caption "Kinvarlet", an OK button.
    void Tell(const QString& text, bool success);
    // A Yes/No question with the warning icon, いいえ the default (Return alone changes nothing);
    // true only for Yes.
    bool Confirm(const QString& text);
    // A command's success message, with the way back when a safety copy was kept.
    void TellDone(const QString& text, const std::optional<std::u16string>& copy);
    // Given whether the safety copy before a command that overwrites data was made: when it was
    // not, asks whether to go on without one. True to go on.
    bool SafetyCopyOrConsent(bool copied);
    // After a change of the lists: both entry forms out of editing, then every view.
    void AfterListsChanged();
    // Each button is described by its painted row label, 変更 with the path it moves.
    void DescribeButtons();
    // "保存場所: <path>", as the first row reads to a screen reader.
    QString SavePathRowText() const;

    AppContext& context_;
    SettingsButtons buttons_;
    // The folder of the last file chosen to restore from in this run; until then the dialog opens
    // among the safety copies.
    std::optional<QString> restoreFolder_;
};

} // namespace kinvarlet
