/*
 * Checks the program's real Qt message boxes and file dialogs: how they are built from a request,
 * and what a click, a key or a typed name leads to. The build functions hand back a dialog that is
 * not yet running, so a test can inspect it, click its buttons or show it without blocking. Where
 * something does block in an event loop of its own, a timer set up beforehand acts from inside
 * that loop. MessageBoxAnswer is read once the box has been answered. One test also holds the
 * answers of the fake dialogs to those of the real boxes.
 */
#include "ui/QtDialogs.h"

#include "support/FakeDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

// One row per button set: clicking clickFirst must give firstAnswer, and clickLast lastAnswer. A
// set with a single button names it twice. The captions are compared without regard to the box's
// layout, but defaultIndex counts in the order written here.
struct BoxCase {
    const char* name;
    MessageButtons buttons;
    QStringList captions; // in order
    QMessageBox::StandardButton clickFirst;
    MessageAnswer firstAnswer;
    QMessageBox::StandardButton clickLast;
    MessageAnswer lastAnswer;
    // Rows that leave it out expect the first caption as default; YesNoSafeNo sets 1, いいえ(N), and
    // RetryCreateQuit sets 2, 終了.
    qsizetype defaultIndex = 0; // the default button's place in captions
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
        // Takes out the ampersand with which Qt marks a shortcut letter, so はい(&Y) compares as
        // はい(Y).
        captions.append(b->text().remove(u'&'));
    }
    // The layout may order buttons its own way; the set and the default are what count.
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()), QSet<QString>(c.captions.begin(), c.captions.end()));
    // Asserted, since the next line dereferences it.
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text().remove(u'&'), c.captions[c.defaultIndex]);
}

TEST_P(MessageBoxTest, AnswersWithTheClickedButton) {
    const BoxCase& c = GetParam();
    // Each click gets a box of its own, so the second answer cannot be left over from the first.
    for (const auto& [click, answer] : {std::pair{c.clickFirst, c.firstAnswer}, std::pair{c.clickLast, c.lastAnswer}}) {
        auto box = BuildMessageBox(nullptr, u"Kinvarlet"_s, u"text"_s, MessageIcon::Information, c.buttons);
        // A click works on a box that was never shown, and the box still notes which button it
        // was, so no event loop is needed.
        box->button(click)->click();
        EXPECT_EQ(MessageBoxAnswer(*box, c.buttons), answer);
    }
}

// The widget tests answer through FakeDialogs, which gives DefaultAnswer when a test scripts no
// answer and refuses a scripted answer outside AnswersOf: both must be what the real box does, or
// those tests would pass on answers no user can give.
TEST_P(MessageBoxTest, OffersExactlyTheAnswersTheTestsMayScriptAndDefaultsAsTheyDo) {
    const BoxCase& c = GetParam();
    const auto box = BuildMessageBox(nullptr, u"Kinvarlet"_s, u"text"_s, MessageIcon::Information, c.buttons);
    // This first box only supplies the number of buttons; it stays unanswered until its default
    // button is clicked at the end.
    const qsizetype count = box->buttons().size();
    std::set<MessageAnswer> offered;
    for (qsizetype i = 0; i < count; ++i) {
        auto clicked = BuildMessageBox(nullptr, u"Kinvarlet"_s, u"text"_s, MessageIcon::Information, c.buttons);
        // Picked by position, not by standard button, so a button that the table does not mention
        // is found as well.
        clicked->buttons().at(i)->click();
        offered.insert(MessageBoxAnswer(*clicked, c.buttons));
    }
    const QList<MessageAnswer> scriptable = AnswersOf(c.buttons);
    EXPECT_EQ(offered, std::set<MessageAnswer>(scriptable.begin(), scriptable.end()));
    // The sets alone would hide two buttons that give the same answer, so the number of buttons
    // must match too.
    EXPECT_EQ(count, scriptable.size());

    ASSERT_NE(box->defaultButton(), nullptr);
    box->defaultButton()->click();
    EXPECT_EQ(MessageBoxAnswer(*box, c.buttons), DefaultAnswer(c.buttons));
}

// The three Yes/No sets share their captions and answers here and differ only in the default
// button; how YesNoSafeYes departs from YesNo shows in the Escape test. The middle button of
// RetryCreateQuit is neither first nor last, so only the test that clicks every button reaches it.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxTest,
    ::testing::Values(BoxCase{"Ok", MessageButtons::Ok, {u"OK"_s}, QMessageBox::Ok, MessageAnswer::Ok, QMessageBox::Ok,
                              MessageAnswer::Ok},
                      BoxCase{"OkCancel", MessageButtons::OkCancel, {u"OK"_s, u"キャンセル"_s}, QMessageBox::Ok,
                              MessageAnswer::Ok, QMessageBox::Cancel, MessageAnswer::Cancel},
                      BoxCase{"YesNo", MessageButtons::YesNo, {u"はい(Y)"_s, u"いいえ(N)"_s}, QMessageBox::Yes,
                              MessageAnswer::Yes, QMessageBox::No, MessageAnswer::No},
                      BoxCase{"YesNoSafeYes", MessageButtons::YesNoSafeYes, {u"はい(Y)"_s, u"いいえ(N)"_s},
                              QMessageBox::Yes, MessageAnswer::Yes, QMessageBox::No, MessageAnswer::No},
                      BoxCase{"YesNoSafeNo", MessageButtons::YesNoSafeNo, {u"はい(Y)"_s, u"いいえ(N)"_s},
                              QMessageBox::Yes, MessageAnswer::Yes, QMessageBox::No, MessageAnswer::No, 1},
                      BoxCase{"RetryCreateQuit", MessageButtons::RetryCreateQuit, {u"再試行"_s, u"新しく作成"_s, u"終了"_s},
                              QMessageBox::Retry, MessageAnswer::Retry, QMessageBox::Close, MessageAnswer::Quit, 2}),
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

// Escape and the window's close button, on the box itself: the last button, except where that is
// the answer that cannot be undone.
struct EscapeCase {
    MessageButtons buttons;
    MessageAnswer escape;
};

TEST(MessageBox, EscapeAndTheCloseButtonAnswerAsTheSetSays) {
    // Only YesNoSafeYes is left with its first button; YesNo shows the same two and is left with
    // No. A new button set needs a row here, as the loop covers just what is listed.
    const EscapeCase cases[] = {{MessageButtons::Ok, MessageAnswer::Ok},
                                {MessageButtons::OkCancel, MessageAnswer::Cancel},
                                {MessageButtons::YesNo, MessageAnswer::No},
                                {MessageButtons::YesNoSafeYes, MessageAnswer::Yes},
                                {MessageButtons::YesNoSafeNo, MessageAnswer::No},
                                {MessageButtons::RetryCreateQuit, MessageAnswer::Quit}};
    for (const EscapeCase& c : cases) {
        // Names the button set in a failure message, which would otherwise not tell which turn of
        // the loop failed.
        SCOPED_TRACE(ToString(c.buttons));
        // The lookup and the real box are held to the same expected value, so the two cannot drift
        // apart.
        EXPECT_EQ(EscapeAnswer(c.buttons), c.escape);
        for (const bool closeButton : {false, true}) {
            auto box = BuildMessageBox(nullptr, u"確認"_s, u"x"_s, MessageIcon::Warning, c.buttons);
            // Must be set up before exec, which blocks until the box is answered: the timer fires
            // once the box's own event loop runs. With the box as context object, the call is
            // dropped if the box is gone.
            QTimer::singleShot(0, box.get(), [&box, closeButton] {
                if (closeButton) {
                    box->close();
                } else {
                    QTest::keyClick(box.get(), Qt::Key_Escape);
                }
            });
            box->exec();
            EXPECT_EQ(MessageBoxAnswer(*box, c.buttons), c.escape) << (closeButton ? "close button" : "Escape");
        }
    }
}

// A message's lines as written: each stays whole on one line of the box (Qt alone breaks them at
// about 500 pixels), and the box speaks in the program's face.
TEST(MessageBox, KeepsEachLineWholeInTheProgramsFace) {
    // The first line is the long one, and the newline is the only break the label may show.
    const QString text = u"選択したのは旧形式の CSV です。資産のみを復元し、現在の収入データはそのまま残ります。\n"
                         u"この操作は元に戻せません。続行しますか？"_s;
    auto box = BuildMessageBox(nullptr, u"確認"_s, text, MessageIcon::Warning, MessageButtons::YesNo);
    // This is the family asked for, not the one found, so the check also holds on a system where
    // Qt substitutes another font.
    EXPECT_EQ(box->font().families().value(0), u"Meiryo UI"_s);
    // The label gets its final size only when the box is laid out for showing.
    box->show();
    // The name Qt itself gives the text label inside a message box; the assertion tells if that
    // name ever changes.
    auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
    ASSERT_NE(label, nullptr);
    // Measured in the label's own font, so the expected width fits whichever font is really in
    // use.
    const QFontMetrics metrics(label->font());
    const int longest = std::max(metrics.horizontalAdvance(text.section(u'\n', 0, 0)),
                                 metrics.horizontalAdvance(text.section(u'\n', 1, 1)));
    // Guards the test itself: with a narrow font the line would fit in any case, and the checks
    // below would prove nothing.
    ASSERT_GT(longest, 500) << "the line must be one Qt would wrap";
    EXPECT_FALSE(label->wordWrap());
    EXPECT_GE(label->width(), longest);
    // At least two lines high but less than three, so neither of the two lines can have been
    // wrapped.
    EXPECT_GE(label->height(), 2 * metrics.lineSpacing());
    EXPECT_LT(label->height(), 3 * metrics.lineSpacing());
    box->close();
}

TEST(FileDialog, SaveDialogCarriesTheWholeRequest) {
    FileDialogRequest request;
    request.title = u"バックアップ先を選択"_s;
    request.defaultName = u"kinvarlet_backup_20240305.db"_s;
    // The first name already contains its pattern and the second does not, which is the difference
    // the filter check below looks at.
    request.filters = {{u"Kinvarlet データベース (*.db)"_s, u"*.db"_s}, {u"すべてのファイル"_s, u"*.*"_s}};
    request.defaultSuffix = u"db"_s;
    request.overwritePrompt = true;
    auto dialog = BuildFileDialog(request, FileDialogMode::Save);
    EXPECT_EQ(dialog->windowTitle(), u"バックアップ先を選択"_s);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // Qt reads the patterns from the brackets, so a name without them gets its pattern added:
    // すべてのファイル becomes すべてのファイル (*.*), while the first stays as it is and is not given a second
    // pair.
    EXPECT_EQ(dialog->nameFilters(), (QStringList{u"Kinvarlet データベース (*.db)"_s, u"すべてのファイル (*.*)"_s}));
    // A list that names a pattern shows the names as written, patterns and all.
    EXPECT_FALSE(dialog->testOption(QFileDialog::HideNameFilterDetails));
    EXPECT_EQ(dialog->selectedNameFilter(), u"Kinvarlet データベース (*.db)"_s);
    EXPECT_EQ(dialog->defaultSuffix(), u"db"_s);
    // Qt's option is the negative of the request's flag, so a wanted prompt means that the option
    // is off.
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    // Other tests here look up child widgets of Qt's own dialog, which a native one would not
    // have.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    // The request holds a bare name and Qt returns a full path, so only the end is compared.
    EXPECT_TRUE(dialog->selectedFiles().front().endsWith(u"/kinvarlet_backup_20240305.db"_s));

    request.overwritePrompt = false;
    EXPECT_TRUE(BuildFileDialog(request, FileDialogMode::Save)->testOption(QFileDialog::DontConfirmOverwrite));
}

// The export dialogs' filters are names alone ("CSV ファイル"); the dialog shows them so while it
// still filters by their patterns.
TEST(FileDialog, ShowsFilterNamesAsWritten) {
    FileDialogRequest request;
    request.filters = {{u"CSV ファイル"_s, u"*.csv"_s}, {u"すべてのファイル"_s, u"*.*"_s}};
    auto dialog = BuildFileDialog(request, FileDialogMode::Save);
    dialog->show();
    // Read from the list the user sees, because nameFilters() returns the patterns even when they
    // are hidden. The object name is Qt's own.
    auto* types = dialog->findChild<QComboBox*>(u"fileTypeCombo"_s);
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), u"CSV ファイル"_s);
    EXPECT_EQ(types->itemText(1), u"すべてのファイル"_s);
    // Qt still filters by the patterns.
    EXPECT_EQ(dialog->nameFilters(), (QStringList{u"CSV ファイル (*.csv)"_s, u"すべてのファイル (*.*)"_s}));
    dialog->close();
}

TEST(FileDialog, OpenDialogStartsInTheProposedFolder) {
    const QString folder = QDir::tempPath();
    FileDialogRequest request;
    request.title = u"復元元のファイルを選択"_s;
    // The folder travels inside the default name; no separate folder is given.
    request.defaultName = folder + u"/kinvarlet.db"_s;
    request.filters = {{u"旧形式の CSV (*.csv)"_s, u"*.csv"_s}};
    request.fileMustExist = true;
    auto dialog = BuildFileDialog(request, FileDialogMode::Open);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    // In this mode Qt refuses a typed name that does not exist, whereas AnyFile, checked below,
    // lets it through.
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    // Both sides pass through QDir, so a trailing slash does not make equal folders differ.
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder).absolutePath());

    request.fileMustExist = false;
    EXPECT_EQ(BuildFileDialog(request, FileDialogMode::Open)->fileMode(), QFileDialog::AnyFile);
}

// The save dialog driven as a user drives it: a name typed, then the dialog's accept button. With
// the folder required, a name whose folder does not exist is refused with Qt's own message and the
// dialog stays open.
struct FolderCase {
    const char* name;
    bool pathMustExist;
    const char* typed;  // relative to the dialog's folder, which holds the file "plain.txt"
    const char* folder; // the folder the message names, relative; null: accepted
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveDialogFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SaveDialogFolderTest, RefusesANameInAMissingFolderWhenTheFolderIsRequired) {
    const FolderCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An ordinary file for the case that types "plain.txt/out": the path before the name exists
    // there but is no folder.
    QFile plain(dir.filePath(u"plain.txt"_s));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    FileDialogRequest request;
    // Puts the dialog into the temporary folder, so the typed relative names are resolved there;
    // the name itself is replaced below.
    request.defaultName = dir.filePath(u"out.csv"_s);
    request.filters = {{u"CSV ファイル"_s, u"*.csv"_s}};
    request.defaultSuffix = u"csv"_s;
    request.overwritePrompt = true;
    request.pathMustExist = c.pathMustExist;
    auto dialog = BuildFileDialog(request, FileDialogMode::Save);
    // Shown, not run with exec, so the test goes on at once and can type into the open dialog.
    dialog->show();
    auto* nameEdit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    auto* buttons = dialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(nameEdit, nullptr);
    ASSERT_NE(buttons, nullptr);
    // Asked for by role and not by caption, so the test does not depend on the language of the
    // button.
    QPushButton* acceptButton = buttons->button(QDialogButtonBox::Save);
    ASSERT_NE(acceptButton, nullptr);

    // Whatever message the dialog shows is read and closed as soon as it is up.
    QStringList told;
    QTimer answer;
    // The message blocks inside the click below until someone closes it. This timer still fires in
    // the message's own event loop; without it the test would hang.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The file dialog is a top-level widget too; the cast passes over it and leaves only
            // message boxes.
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                told.append(box->text());
                box->done(QMessageBox::Ok);
            }
        }
    });
    // An interval of zero fires whenever the event loop has nothing else to do, so the message is
    // met as soon as it is visible.
    answer.start(0);

    nameEdit->setText(QString::fromUtf8(c.typed));
    // A click on a disabled button does nothing, so without this check a refused name and a click
    // that never counted would look alike.
    ASSERT_TRUE(acceptButton->isEnabled());
    acceptButton->click();
    answer.stop();

    if (c.folder) {
        const QString folder = QDir::toNativeSeparators(dir.filePath(QString::fromUtf8(c.folder)));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        // Exactly one message: a second question, such as one about overwriting, would fail here.
        ASSERT_EQ(told.size(), 1);
        // Fetched through Qt's translations, so the check holds in whatever language is loaded.
        // The source text must match Qt's own to the letter, or the lookup returns it
        // untranslated.
        EXPECT_EQ(told.front(), QCoreApplication::translate("QFileDialog", "%1\nDirectory not found.\nPlease "
                                                                           "verify the correct directory name was given.")
                                    .arg(folder));
    } else {
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(told.isEmpty());
        ASSERT_EQ(dialog->selectedFiles().size(), 1);
        // The typed name has no extension, so the default suffix is added: "out" comes back as
        // "out.csv" in the dialog's folder.
        EXPECT_EQ(dialog->selectedFiles().front(), dir.filePath(QString::fromUtf8(c.typed) + u".csv"_s));
    }
}

// For "a/b/out" the message names the whole folder "a/b", not just the first missing part. The
// last row types the same name as the first with the requirement switched off, so only the flag
// can account for the different outcome.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDialogFolderTest,
    ::testing::Values(FolderCase{"MissingFolderRefused", true, "missing/out", "missing"},
                      FolderCase{"MissingFoldersRefused", true, "a/b/out", "a/b"},
                      FolderCase{"AFileInPlaceOfTheFolderRefused", true, "plain.txt/out", "plain.txt"},
                      FolderCase{"ExistingFolderAccepted", true, "out", nullptr},
                      FolderCase{"AnyFolderAcceptedWhenNotRequired", false, "missing/out", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileDialog, OpensWhereTheLastDialogOfTheRunChoseElseInTheDocuments) {
    FileDialogFolder folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A machine that runs the tests may have no documents folder, so the expected value follows
    // the same fallback to the home folder.
    EXPECT_EQ(folder.Start(), QFileInfo(documents).isDir() ? documents : QDir::homePath());

    const QString chosenFolder = QDir::tempPath();
    // The test does not create the export folder: Start must give back the part of the chosen path
    // before the file name.
    folder.Chosen(chosenFolder + u"/export/assets.csv"_s);
    EXPECT_EQ(folder.Start(), chosenFolder + u"/export"_s);

    // A bare default name keeps its name and opens there; a name with a folder opens in its own.
    FileDialogRequest request;
    request.defaultName = u"kinvarlet_assets_20240305.csv"_s;
    auto dialog = BuildFileDialog(request, FileDialogMode::Save, chosenFolder);
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(chosenFolder).absolutePath());
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(dialog->selectedFiles().front()).fileName(), u"kinvarlet_assets_20240305.csv"_s);

    // The root path already ends in a slash, so none is added before the name.
    request.defaultName = QDir::rootPath() + u"kinvarlet.db"_s;
    EXPECT_EQ(BuildFileDialog(request, FileDialogMode::Open, chosenFolder)->directory().absolutePath(),
              QDir::rootPath());

    // A request's own folder comes before the last one; a name with a folder before both.
    FileDialogRequest inFolder;
    inFolder.folder = QDir::rootPath();
    EXPECT_EQ(BuildFileDialog(inFolder, FileDialogMode::Open, chosenFolder)->directory().absolutePath(),
              QDir::rootPath());
    inFolder.defaultName = chosenFolder + u"/kinvarlet.db"_s;
    // The last folder is empty this time and the request's own folder is the root, so the expected
    // folder can only have come from the default name.
    EXPECT_EQ(BuildFileDialog(inFolder, FileDialogMode::Open, QString())->directory().absolutePath(),
              QDir(chosenFolder).absolutePath());
}

} // namespace

} // namespace kinvarlet
