#pragma once

#include "ui/Dialogs.h"

#include <deque>
#include <iosfwd>
#include <optional>
#include <vector>

class QWidget;

namespace kinvarlet {

// One message box as the program asked for it, and what it was answered.
struct MessageCall {
    QWidget* owner = nullptr;
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer answer = MessageAnswer::Ok;
};

enum class FileDialogKind { Save, Open };

// One file dialog as the program asked for it, and what it was answered (nothing: cancelled).
struct FileDialogCall {
    FileDialogKind kind = FileDialogKind::Save;
    FileDialogRequest request;
    std::optional<QString> answer;
};

// The Dialogs of the tests: records every call and answers from scripts. Each scripted answer is
// used once, in order. Without one, a message box answers with its default button (the first
// unless the set says otherwise) and a file dialog is cancelled. A scripted answer that is not one of the box's
// buttons fails the test.
class FakeDialogs : public Dialogs {
public:
    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    // A file dialog's answer: a path, or std::nullopt for Cancel.
    void QueueFileName(std::optional<QString> path) { fileNames_.push_back(std::move(path)); }

    const std::vector<MessageCall>& Messages() const { return messages_; }
    const std::vector<FileDialogCall>& FileDialogs() const { return fileDialogs_; }
    // Scripted answers not used yet.
    size_t PendingAnswers() const { return answers_.size(); }
    size_t PendingFileNames() const { return fileNames_.size(); }
    void Clear();

    MessageAnswer Message(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<QString> SaveFileName(const FileDialogRequest& request) override;
    std::optional<QString> OpenFileName(const FileDialogRequest& request) override;

private:
    std::optional<QString> FileDialog(FileDialogKind kind, const FileDialogRequest& request);

    std::deque<MessageAnswer> answers_;
    std::deque<std::optional<QString>> fileNames_;
    std::vector<MessageCall> messages_;
    std::vector<FileDialogCall> fileDialogs_;
};

// Readable names for test output.
const char* ToString(MessageIcon icon);
const char* ToString(MessageButtons buttons);
const char* ToString(MessageAnswer answer);
void PrintTo(MessageIcon icon, std::ostream* os);
void PrintTo(MessageButtons buttons, std::ostream* os);
void PrintTo(MessageAnswer answer, std::ostream* os);

} // namespace kinvarlet
