/*
 * Stands in for the real dialogs: a call takes the next scripted answer from its queue, or a
 * default when the queue is empty, then records the request together with that answer and returns
 * at once. Message boxes and file dialogs have separate queues, so their answers can be scripted
 * independently. The name functions at the end make the recorded values readable in failure
 * messages.
 */
#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kinvarlet {

namespace {

bool Offers(MessageButtons buttons, MessageAnswer answer) {
    return AnswersOf(buttons).contains(answer);
}

} // namespace

// Drops unused answers as well as the recorded calls, so a test can start a new phase with nothing
// left over.
void FakeDialogs::Clear() {
    answers_.clear();
    fileNames_.clear();
    messages_.clear();
    fileDialogs_.clear();
}

MessageAnswer FakeDialogs::Message(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                                   MessageButtons buttons) {
    // The default applies just when nothing is scripted. A scripted answer that the box does not
    // offer fails the test, but it is still recorded and returned, because ADD_FAILURE does not
    // interrupt the code under test.
    MessageAnswer answer = DefaultAnswer(buttons);
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
        if (!Offers(buttons, answer)) {
            ADD_FAILURE() << "scripted answer " << ToString(answer) << " is not a button of a " << ToString(buttons)
                          << " message box: \"" << text.toStdString() << "\"";
        }
    }
    messages_.push_back(MessageCall{owner, caption, text, icon, buttons, answer});
    return answer;
}

std::optional<QString> FakeDialogs::FileDialog(FileDialogKind kind, const FileDialogRequest& request) {
    // An empty queue and a queued std::nullopt both mean Cancel; the difference is that the second
    // uses up an entry. Save and open dialogs share this queue, so names must be queued in the
    // order the dialogs appear, whatever their kind.
    std::optional<QString> answer;
    if (!fileNames_.empty()) {
        answer = fileNames_.front();
        fileNames_.pop_front();
    }
    fileDialogs_.push_back(FileDialogCall{kind, request, answer});
    return answer;
}

std::optional<QString> FakeDialogs::SaveFileName(const FileDialogRequest& request) {
    return FileDialog(FileDialogKind::Save, request);
}

std::optional<QString> FakeDialogs::OpenFileName(const FileDialogRequest& request) {
    return FileDialog(FileDialogKind::Open, request);
}

// The switch has no default, so a compiler can warn when an enumerator is added without a name.
// "?" remains for a value outside the enumeration.
const char* ToString(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return "Information";
    case MessageIcon::Warning:
        return "Warning";
    case MessageIcon::Error:
        return "Error";
    case MessageIcon::Question:
        return "Question";
    }
    return "?";
}

const char* ToString(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return "Ok";
    case MessageButtons::OkCancel:
        return "OkCancel";
    case MessageButtons::YesNo:
        return "YesNo";
    case MessageButtons::YesNoSafeYes:
        return "YesNoSafeYes";
    case MessageButtons::YesNoSafeNo:
        return "YesNoSafeNo";
    case MessageButtons::RetryCreateQuit:
        return "RetryCreateQuit";
    }
    return "?";
}

const char* ToString(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return "Ok";
    case MessageAnswer::Cancel:
        return "Cancel";
    case MessageAnswer::Yes:
        return "Yes";
    case MessageAnswer::No:
        return "No";
    case MessageAnswer::Retry:
        return "Retry";
    case MessageAnswer::Create:
        return "Create";
    case MessageAnswer::Quit:
        return "Quit";
    }
    return "?";
}

// GoogleTest finds PrintTo by argument-dependent lookup and uses it for failed comparisons, which
// then show the name instead of the raw value.
void PrintTo(MessageIcon icon, std::ostream* os) {
    *os << ToString(icon);
}
void PrintTo(MessageButtons buttons, std::ostream* os) {
    *os << ToString(buttons);
}
void PrintTo(MessageAnswer answer, std::ostream* os) {
    *os << ToString(answer);
}

} // namespace kinvarlet
