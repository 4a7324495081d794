#include "ui/QtDialogs.h"

#include "ui/Theme.h"
#include "ui/ToQString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

namespace kinvarlet {

namespace {

// Qt's own file dialog, which in save mode would accept a name in a folder that does not exist
// (the write then fails after the dialog has gone). With the folder required, it refuses such a
// name as it refuses a missing folder elsewhere: with its own message, staying open.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* owner, bool pathMustExist) : QFileDialog(owner), pathMustExist_(pathMustExist) {}

protected:
    void accept() override {
        if (pathMustExist_ && !FolderExists()) {
            return;
        }
        QFileDialog::accept();
    }

private:
    bool FolderExists() {
        const QStringList files = selectedFiles();
        if (files.isEmpty()) {
            return true; // nothing chosen yet: Qt's own handling
        }
        const QFileInfo chosen(files.front());
        if (chosen.isDir()) {
            return true; // Qt opens the folder instead of accepting it
        }
        const QFileInfo folder(chosen.absolutePath());
        if (folder.isDir()) {
            return true;
        }
        const QString message = QCoreApplication::translate(
            "QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.");
        QMessageBox::warning(this, windowTitle(), message.arg(QDir::toNativeSeparators(folder.filePath())));
        return false;
    }

    bool pathMustExist_;
};

// Qt's message box wraps its text at about 500 pixels, whatever the text, so a line of a message
// breaks mid-sentence. Once Qt has sized the box, this one takes back the wrapping and keeps each
// line whole, as long as the box still fits the screen; only a line wider than that wraps.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !label->wordWrap()) {
            return;
        }
        label->setWordWrap(false);
        layout()->activate();
        const QSize whole = layout()->totalMinimumSize();
        const QScreen* shown = screen();
        if (!shown || whole.width() > shown->availableGeometry().width()) {
            label->setWordWrap(true);
            layout()->activate();
            return;
        }
        setFixedSize(whole);
    }
};

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    const char16_t* caption;
};

// The captions a Japanese Windows system gives its message-box buttons, with the same mnemonics.
ButtonChoice ChoiceOf(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        break;
    case MessageAnswer::Cancel:
        return {QMessageBox::Cancel, u"キャンセル"};
    case MessageAnswer::Yes:
        return {QMessageBox::Yes, u"はい(&Y)"};
    case MessageAnswer::No:
        return {QMessageBox::No, u"いいえ(&N)"};
    // The program's own answers: a standard button of a like role, under the program's caption.
    case MessageAnswer::Retry:
        return {QMessageBox::Retry, u"再試行"};
    case MessageAnswer::Create:
        return {QMessageBox::Apply, u"新しく作成"};
    case MessageAnswer::Quit:
        return {QMessageBox::Close, u"終了"};
    }
    return {QMessageBox::Ok, u"OK"};
}

} // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const QString& caption, const QString& text,
                                             MessageIcon icon, MessageButtons buttons) {
    auto box = std::make_unique<MessageBox>(owner);
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setFont(ProgramFace(box->font()));
    box->setWindowTitle(caption);
    box->setText(text);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(ToQtIcon(icon));
    for (const MessageAnswer answer : AnswersOf(buttons)) {
        const ButtonChoice choice = ChoiceOf(answer);
        QPushButton* button = box->addButton(choice.button);
        button->setText(ToQString(choice.caption));
        if (answer == DefaultAnswer(buttons)) {
            box->setDefaultButton(button);
        }
        // The window's close button answers as Escape does.
        if (answer == EscapeAnswer(buttons)) {
            box->setEscapeButton(button);
        }
    }
    return box;
}

MessageAnswer MessageBoxAnswer(const QMessageBox& box, MessageButtons buttons) {
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const MessageAnswer answer : AnswersOf(buttons)) {
        if (ChoiceOf(answer).button == clicked) {
            return answer;
        }
    }
    return EscapeAnswer(buttons); // closed without a button
}

MessageAnswer QtDialogs::Message(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                                 MessageButtons buttons) {
    std::unique_ptr<QMessageBox> box = BuildMessageBox(owner, caption, text, icon, buttons);
    box->exec();
    return MessageBoxAnswer(*box, buttons);
}

namespace {

bool NamesItsPattern(const FileFilter& filter) {
    return filter.text.endsWith(QStringLiteral("(%1)").arg(filter.pattern));
}

} // namespace

QString NameFilterOf(const FileFilter& filter) {
    if (NamesItsPattern(filter)) {
        return filter.text;
    }
    return QStringLiteral("%1 (%2)").arg(filter.text, filter.pattern);
}

QString FileDialogFolder::Start() const {
    if (!last_.isEmpty()) {
        return last_;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void FileDialogFolder::Chosen(const QString& path) {
    if (!path.isEmpty()) {
        last_ = QFileInfo(path).absolutePath();
    }
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, FileDialogMode mode,
                                             const QString& startFolder) {
    auto dialog = std::make_unique<FileDialog>(request.owner, request.pathMustExist);
    dialog->setObjectName(QStringLiteral("FileDialog"));
    // Qt's own dialog, so that it speaks Japanese through Qt's translations on every desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    if (!request.title.isEmpty()) {
        dialog->setWindowTitle(request.title);
    }
    QStringList filters;
    for (const FileFilter& filter : request.filters) {
        filters.append(NameFilterOf(filter));
    }
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        dialog->selectNameFilter(filters.front());
    }
    // Qt reads a filter's pattern from its parentheses; a list whose names leave the pattern out
    // ("CSV ファイル") shows the names alone, as they are written.
    const bool namesOnly = std::none_of(request.filters.begin(), request.filters.end(), NamesItsPattern);
    dialog->setOption(QFileDialog::HideNameFilterDetails, namesOnly);
    dialog->setDefaultSuffix(request.defaultSuffix);
    if (mode == FileDialogMode::Save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    const QFileInfo proposed(request.defaultName);
    if (!request.defaultName.isEmpty() && proposed.fileName() != request.defaultName) {
        dialog->setDirectory(proposed.absolutePath());
    } else if (!request.folder.isEmpty()) {
        dialog->setDirectory(request.folder);
    } else if (!startFolder.isEmpty()) {
        dialog->setDirectory(startFolder);
    }
    if (!request.defaultName.isEmpty()) {
        dialog->selectFile(proposed.fileName());
    }
    return dialog;
}

std::optional<QString> QtDialogs::RunFileDialog(const FileDialogRequest& request, FileDialogMode mode) {
    std::unique_ptr<QFileDialog> dialog = BuildFileDialog(request, mode, folder_.Start());
    if (dialog->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    folder_.Chosen(chosen.front());
    return chosen.front();
}

std::optional<QString> QtDialogs::SaveFileName(const FileDialogRequest& request) {
    return RunFileDialog(request, FileDialogMode::Save);
}

std::optional<QString> QtDialogs::OpenFileName(const FileDialogRequest& request) {
    return RunFileDialog(request, FileDialogMode::Open);
}

} // namespace kinvarlet
