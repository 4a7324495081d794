#pragma once

#include "ui/Dialogs.h"

#include <QString>

#include <memory>

class QFileDialog;
class QMessageBox;

namespace kinvarlet {

enum class FileDialogMode { Save, Open };

// Where the next file dialog opens: the folder of the file last chosen in any file dialog of this
// run, else the user's documents folder (the home folder when there is none).
class FileDialogFolder {
public:
    QString Start() const;
    // A dialog was answered with path.
    void Chosen(const QString& path);

private:
    QString last_;
};

// The dialogs a person sees: Qt message boxes and Qt's own file dialogs, in Japanese whatever the
// machine's locale.
class QtDialogs : public Dialogs {
public:
    MessageAnswer Message(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<QString> SaveFileName(const FileDialogRequest& request) override;
    std::optional<QString> OpenFileName(const FileDialogRequest& request) override;

private:
    std::optional<QString> RunFileDialog(const FileDialogRequest& request, FileDialogMode mode);

    FileDialogFolder folder_;
};

// The message box Message shows, fully set up but not yet run: the caption, text, icon, the
// buttons in their order with their Japanese captions, the first one the default.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const QString& caption, const QString& text,
                                             MessageIcon icon, MessageButtons buttons);
// What a finished message box answered (the Escape key and the close button included).
MessageAnswer MessageBoxAnswer(const QMessageBox& box, MessageButtons buttons);

// The file dialog SaveFileName / OpenFileName shows, set up but not yet run. It opens in the
// folder of a proposed name that has one, else in startFolder (when not empty).
std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, FileDialogMode mode,
                                             const QString& startFolder = {});
// The Qt name filter of one entry: "テキスト (*.txt)"; the pattern is added when the text lacks it.
QString NameFilterOf(const FileFilter& filter);

} // namespace kinvarlet
