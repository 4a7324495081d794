#pragma once

#include "ui/Dialogs.h"

#include <memory>

class QFileDialog;
class QMessageBox;

// The dialogs a person sees: Qt message boxes and Qt's own file dialogs, in Japanese whatever the
// machine's locale.
class QtDialogs : public Dialogs {
public:
    MessageAnswer Message(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<QString> SaveFileName(const FileDialogRequest& request) override;
    std::optional<QString> OpenFileName(const FileDialogRequest& request) override;
};

// The message box Message shows, fully set up but not yet run: the caption, text, icon, the
// buttons in their order with their Japanese captions, the first one the default.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const QString& caption, const QString& text,
                                             MessageIcon icon, MessageButtons buttons);
// What a finished message box answered (the Escape key and the close button included).
MessageAnswer MessageBoxAnswer(const QMessageBox& box, MessageButtons buttons);

enum class FileDialogMode { Save, Open };
// The file dialog SaveFileName / OpenFileName shows, set up but not yet run.
std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, FileDialogMode mode);
// The Qt name filter of one entry: "テキスト (*.txt)"; the pattern is added when the text lacks it.
QString NameFilterOf(const FileFilter& filter);
