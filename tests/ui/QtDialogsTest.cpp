#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct BoxCase {
    const char* name;
    MessageButtons buttons;
    QStringList captions; // in order; the first is the default
    QMessageBox::StandardButton clickFirst;
    MessageAnswer firstAnswer;
    QMessageBox::StandardButton clickLast;
    MessageAnswer lastAnswer;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, ButtonsReadAsOnAJapaneseSystem) {
    const BoxCase& c = GetParam();
    auto box = BuildMessageBox(nullptr, u"確認"_s, u"すべてのデータを削除しますか？\nこの操作は元に戻せません。"_s,
                               MessageIcon::Warning, c.buttons);
    EXPECT_EQ(box->windowTitle(), u"確認"_s);
    EXPECT_EQ(box->text(), u"すべてのデータを削除しますか？\nこの操作は元に戻せません。"_s);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    const QList<QAbstractButton*> buttons = box->buttons();
    QStringList captions;
    for (QAbstractButton* b : buttons) {
        captions.append(b->text().remove(u'&'));
    }
    // The layout may order buttons its own way; the set and the default are what count.
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()), QSet<QString>(c.captions.begin(), c.captions.end()));
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text().remove(u'&'), c.captions.front());
}

TEST_P(MessageBoxTest, AnswersWithTheClickedButton) {
    const BoxCase& c = GetParam();
    for (const auto& [click, answer] : {std::pair{c.clickFirst, c.firstAnswer}, std::pair{c.clickLast, c.lastAnswer}}) {
        auto box = BuildMessageBox(nullptr, u"Kinvarlet"_s, u"text"_s, MessageIcon::Information, c.buttons);
        box->button(click)->click();
        EXPECT_EQ(MessageBoxAnswer(*box, c.buttons), answer);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxTest,
    ::testing::Values(BoxCase{"Ok", MessageButtons::Ok, {u"OK"_s}, QMessageBox::Ok, MessageAnswer::Ok, QMessageBox::Ok,
                              MessageAnswer::Ok},
                      BoxCase{"OkCancel", MessageButtons::OkCancel, {u"OK"_s, u"キャンセル"_s}, QMessageBox::Ok,
                              MessageAnswer::Ok, QMessageBox::Cancel, MessageAnswer::Cancel},
                      BoxCase{"YesNo", MessageButtons::YesNo, {u"はい(Y)"_s, u"いいえ(N)"_s}, QMessageBox::Yes,
                              MessageAnswer::Yes, QMessageBox::No, MessageAnswer::No}),
    [](const auto& info) { return std::string(info.param.name); });

struct IconCase {
    MessageIcon icon;
    QMessageBox::Icon qt;
};

TEST(MessageBox, IconsMapOneToOne) {
    const IconCase cases[] = {{MessageIcon::Information, QMessageBox::Information},
                              {MessageIcon::Warning, QMessageBox::Warning},
                              {MessageIcon::Error, QMessageBox::Critical},
                              {MessageIcon::Question, QMessageBox::Question}};
    for (const IconCase& c : cases) {
        EXPECT_EQ(BuildMessageBox(nullptr, u"Kinvarlet"_s, u"x"_s, c.icon, MessageButtons::Ok)->icon(), c.qt);
    }
}

TEST(MessageBox, EscapeTakesTheLastButton) {
    auto okCancel = BuildMessageBox(nullptr, u"確認"_s, u"x"_s, MessageIcon::Question, MessageButtons::OkCancel);
    EXPECT_EQ(okCancel->escapeButton(), okCancel->button(QMessageBox::Cancel));
    auto ok = BuildMessageBox(nullptr, u"Kinvarlet"_s, u"x"_s, MessageIcon::Error, MessageButtons::Ok);
    EXPECT_EQ(ok->escapeButton(), ok->button(QMessageBox::Ok));
}

TEST(FileDialog, SaveDialogCarriesTheWholeRequest) {
    FileDialogRequest request;
    request.title = u"バックアップ先を選択"_s;
    request.defaultName = u"kinvarlet_backup_20240305.db"_s;
    request.filters = {{u"Kinvarlet データベース (*.db)"_s, u"*.db"_s}, {u"すべてのファイル"_s, u"*.*"_s}};
    request.defaultSuffix = u"db"_s;
    request.overwritePrompt = true;
    auto dialog = BuildFileDialog(request, FileDialogMode::Save);
    EXPECT_EQ(dialog->windowTitle(), u"バックアップ先を選択"_s);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters(), (QStringList{u"Kinvarlet データベース (*.db)"_s, u"すべてのファイル (*.*)"_s}));
    EXPECT_EQ(dialog->selectedNameFilter(), u"Kinvarlet データベース (*.db)"_s);
    EXPECT_EQ(dialog->defaultSuffix(), u"db"_s);
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_TRUE(dialog->selectedFiles().front().endsWith(u"/kinvarlet_backup_20240305.db"_s));

    request.overwritePrompt = false;
    EXPECT_TRUE(BuildFileDialog(request, FileDialogMode::Save)->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST(FileDialog, OpenDialogStartsInTheProposedFolder) {
    const QString folder = QDir::tempPath();
    FileDialogRequest request;
    request.title = u"復元元のファイルを選択"_s;
    request.defaultName = folder + u"/kinvarlet.db"_s;
    request.filters = {{u"旧形式の CSV (*.csv)"_s, u"*.csv"_s}};
    request.fileMustExist = true;
    auto dialog = BuildFileDialog(request, FileDialogMode::Open);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder).absolutePath());

    request.fileMustExist = false;
    EXPECT_EQ(BuildFileDialog(request, FileDialogMode::Open)->fileMode(), QFileDialog::AnyFile);
}

} // namespace
