#pragma once

#include <QString>
#include <QList>
#include <QStringList>

#include <optional>

class QWidget;

namespace kinvarlet {

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry, Create, Quit };

// The buttons of a message box, in order. The first is the default, and Escape and the window's
// close button answer like the last, unless the set says otherwise.
enum class MessageButtons {
    Ok,
    OkCancel,
    YesNo,
    // Yes and No, where Yes is the safe answer: the default, and what Escape and the close button
    // mean, so that only No itself does what cannot be undone.
    YesNoSafeYes,
    // Yes and No, where No is the safe answer: the default, and what Escape and the close button
    // mean, so that only Yes itself goes on.
    YesNoSafeNo,
    // 再試行, 新しく作成 and 終了, where 終了 (which writes nothing) is the default and what Escape
    // and the close button mean.
    RetryCreateQuit,
};

// The caption of the program's own messages.
inline constexpr char16_t AppCaption[] = u"Kinvarlet";

// The answers of a box's buttons, in their order.
inline QList<MessageAnswer> AnswersOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        break;
    case MessageButtons::OkCancel:
        return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
    case MessageButtons::YesNoSafeYes:
    case MessageButtons::YesNoSafeNo:
        return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::RetryCreateQuit:
        return {MessageAnswer::Retry, MessageAnswer::Create, MessageAnswer::Quit};
    }
    return {MessageAnswer::Ok};
}

// The answer of a message's default button: its first, unless the set says the last is the safe one.
inline MessageAnswer DefaultAnswer(MessageButtons buttons) {
    const bool lastIsSafe = buttons == MessageButtons::YesNoSafeNo || buttons == MessageButtons::RetryCreateQuit;
    return lastIsSafe ? AnswersOf(buttons).back() : AnswersOf(buttons).front();
}

// What Escape and the window's close button answer: the last button, unless that would be the
// answer that cannot be undone.
inline MessageAnswer EscapeAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::YesNoSafeYes ? MessageAnswer::Yes : AnswersOf(buttons).back();
}

// One file-type entry of a file dialog: its display text and its pattern ("*.csv").
struct FileFilter {
    QString text;
    QString pattern;
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

struct FileDialogRequest {
    QWidget* owner = nullptr;
    QString title;                // empty: the toolkit's own title
    QString defaultName;          // proposed file name (may be a full path)
    QString folder;               // where to open when defaultName has no folder; empty: the last one
    QList<FileFilter> filters;    // the first is in effect
    QString defaultSuffix;        // added when the user types a name without one
    bool overwritePrompt = false; // save: ask before replacing an existing file
    bool fileMustExist = false;   // open: the chosen file must exist
    bool pathMustExist = false;   // the chosen name's folder must exist: the dialog stays open else
};

// Every message box and file dialog of the program goes through this seam. The real one shows Qt
// dialogs; tests record each call and answer from a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer Message(QWidget* owner, const QString& caption, const QString& text,
                                  MessageIcon icon, MessageButtons buttons) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> SaveFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> OpenFileName(const FileDialogRequest& request) = 0;
};

} // namespace kinvarlet
