/*
 * Pins down how the fake dialogs answer and what they record, which other widget tests rely on.
 * Answers are queued first and used up in order by the calls; once the queue is empty, a message
 * box gets its default button and a file dialog is cancelled. Each call is then read back with its
 * arguments and the answer it was given.
 */
#include "support/FakeDialogs.h"

#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// Two answers are queued for four boxes, so the first two calls take No and Cancel from the script
// and the last two fall back to Yes and Ok.
TEST(FakeDialogs, RecordsEveryMessageAndUsesEachScriptedAnswerOnce) {
    FakeDialogs dialogs;
    QWidget owner;
    dialogs.QueueAnswer(MessageAnswer::No);
    dialogs.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(dialogs.Message(&owner, u"確認"_s, u"a"_s, MessageIcon::Warning, MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(dialogs.Message(&owner, u"確認"_s, u"b"_s, MessageIcon::Question, MessageButtons::OkCancel),
              MessageAnswer::Cancel);
    // The script is used up: the default (first) button from here on.
    EXPECT_EQ(dialogs.Message(nullptr, u"確認"_s, u"c"_s, MessageIcon::Warning, MessageButtons::YesNo),
              MessageAnswer::Yes);
    EXPECT_EQ(dialogs.Message(nullptr, u"Kinvarlet"_s, u"d"_s, MessageIcon::Error, MessageButtons::Ok),
              MessageAnswer::Ok);
    EXPECT_EQ(dialogs.PendingAnswers(), 0u);

    const auto& calls = dialogs.Messages();
    // Asserted, because the indexing below would run past the end if a call had gone unrecorded.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].owner, &owner);
    EXPECT_EQ(calls[0].caption, u"確認"_s);
    EXPECT_EQ(calls[0].text, u"a"_s);
    EXPECT_EQ(calls[0].icon, MessageIcon::Warning);
    EXPECT_EQ(calls[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(calls[0].answer, MessageAnswer::No);
    EXPECT_EQ(calls[2].answer, MessageAnswer::Yes);
    EXPECT_EQ(calls[3].owner, nullptr);
    EXPECT_EQ(calls[3].icon, MessageIcon::Error);
    EXPECT_EQ(calls[3].answer, MessageAnswer::Ok);
}

TEST(FakeDialogs, AnswerThatIsNoButtonOfTheBoxFailsTheTest) {
    FakeDialogs dialogs;
    dialogs.QueueAnswer(MessageAnswer::Yes);
    // Yes is not offered by an OK/Cancel box. The macro catches the failure the fake reports and
    // passes only if there is exactly one, nonfatal and containing this text; without it that
    // failure would count against this test.
    EXPECT_NONFATAL_FAILURE(
        dialogs.Message(nullptr, u"Kinvarlet"_s, u"x"_s, MessageIcon::Information, MessageButtons::OkCancel),
        "is not a button");
}

TEST(FakeDialogs, FileDialogsAnswerFromTheirScriptElseCancel) {
    FakeDialogs dialogs;
    dialogs.QueueFileName(u"/tmp/out.db"_s);
    // An explicit cancel: it uses up a place in the queue, unlike the cancel that an empty queue
    // gives.
    dialogs.QueueFileName(std::nullopt);
    FileDialogRequest request;
    request.title = u"保存場所を選択"_s;
    request.defaultName = u"kinvarlet.db"_s;
    request.filters = {{u"Kinvarlet データベース (*.db)"_s, u"*.db"_s}};
    request.defaultSuffix = u"db"_s;
    request.overwritePrompt = true;
    EXPECT_EQ(dialogs.SaveFileName(request), std::optional<QString>(u"/tmp/out.db"_s));
    // Save and open dialogs share one queue, so this call takes the queued cancel and the next one
    // finds nothing left.
    EXPECT_EQ(dialogs.OpenFileName(request), std::nullopt);
    EXPECT_EQ(dialogs.OpenFileName(request), std::nullopt);
    const auto& calls = dialogs.FileDialogs();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, FileDialogKind::Save);
    EXPECT_EQ(calls[0].request.title, u"保存場所を選択"_s);
    EXPECT_EQ(calls[0].request.defaultName, u"kinvarlet.db"_s);
    EXPECT_EQ(calls[0].request.filters, request.filters);
    EXPECT_EQ(calls[0].request.defaultSuffix, u"db"_s);
    EXPECT_TRUE(calls[0].request.overwritePrompt);
    EXPECT_EQ(calls[0].answer, std::optional<QString>(u"/tmp/out.db"_s));
    EXPECT_EQ(calls[1].kind, FileDialogKind::Open);
    // The cancel from the empty queue is recorded like a scripted one.
    EXPECT_EQ(calls[2].answer, std::nullopt);
}

} // namespace

} // namespace kinvarlet
