// The breakdown of a snapshot entered like a user: the "内訳…" button beside the amount, its
// dialog (prefilled, lines added, removed and moved, cells refused), the sum it writes into the
// form, the question when the typed total differs, and what is saved.
#include "panels/assets/AssetPanel.h"
#include "panels/assets/BreakdownDialog.h"

#include "store/Breakdown.h"
#include "store/StoreTestSupport.h"
#include "support/EntryPanelDriver.h"
#include "support/EntryTestUtil.h"
#include "ui/OwnerButton.h"
#include "ui/RecordHistory.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace kinvarlet {

namespace {

using entrytest::Asset;

// The lines add up to 3,150,000 (1,200,000 + 2,000,000 - 50,000). The card is a debt, so a
// negative line is a valid one. Tests address these lines by row: 0 is the bank account, 1 the
// brokerage account, 2 the card.
const Breakdown March{{u"普通預金", 1200000}, {u"証券口座", 2000000}, {u"カード", -50000}};
// Adds up to 1,030,000. It shares its first account name with March but not the amount, so a
// dialog filled from the wrong snapshot shows up in the comparison.
const Breakdown January{{u"普通預金", 1000000}, {u"現金", 30000}};

// The record's own amount is overwritten with the sum of the lines, which is why callers pass 0 to
// Asset(). Lines without a valid sum would give 0.
AssetRecord WithLines(AssetRecord record, const Breakdown& lines) {
    record.amount = BreakdownSum(lines).value_or(0);
    record.breakdown = lines;
    return record;
}

// The editor open on a cell of the table; an editor closed before goes away only later.
QLineEdit* OpenEditor(QTableWidget* table) {
    for (QLineEdit* editor : table->viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible()) {
            return editor;
        }
    }
    // Null means that no cell is being edited; callers assert on it before they type.
    return nullptr;
}

// The dialog's lines as its table shows them: "口座|金額" per row.
QStringList Shown(QTableWidget* table) {
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        // A cell that has no item reads as an empty string, so it looks the same here as a cell
        // whose text is empty.
        const auto cell = [&](int c) { return table->item(r, c) ? table->item(r, c)->text() : QString(); };
        rows << cell(0) + u'|' + cell(1);
    }
    return rows;
}

// Tests start from three stored snapshots and drive the panel and its dialog with clicks and keys.
// They then check three places: the form, the ledger in memory and the database.
class BreakdownEntryTest : public EntryPanelTest<AssetPanel> {
protected:
    void SetUp() override {
        EntryPanelTest::SetUp();
        // Newest first, the order the tests rely on when they name a row: 0 is April (3,300,000,
        // no lines), 1 is March (3,150,000), 2 is January (1,030,000).
        env.pc.store.ledger.AssetList = {Asset(2026, 4, 3, 3300000), WithLines(Asset(2026, 3, 1, 0), March),
                                         WithLines(Asset(2026, 1, 1, 0), January)};
        // The ledger was filled directly, not through the panel. It is saved so that the database
        // starts with the same three snapshots, and the list is then refreshed to show them.
        ASSERT_TRUE(SaveAssets(env.pc.store));
        panel.RefreshAssetList();
    }

    OwnerButton* Button() { return panel.findChild<OwnerButton*>(QStringLiteral("breakdownButton")); }

    // Clicks "内訳…" and waits for the dialog to be the active window, as a user sees it.
    BreakdownDialog* Open() {
        ui.Click(Button());
        // A dialog closed before goes away only once events are processed: the one shown is new.
        BreakdownDialog* dialog = nullptr;
        // The dialog's parent is panel.window(). Searching below the panel finds it because the
        // panel is its own top-level window in these tests.
        for (BreakdownDialog* d : panel.findChildren<BreakdownDialog*>()) {
            if (d->isVisible()) {
                dialog = d;
            }
        }
        EXPECT_NE(dialog, nullptr);
        // EXPECT_NE records the failure but goes on, so the pointer is checked again before use.
        // Null is then returned, and the tests stop on it with their own ASSERT_NE.
        if (dialog) {
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            // The click has already returned while the dialog is open, so the dialog does not
            // block its caller. It must still be modal, to keep input away from the form behind
            // it.
            EXPECT_TRUE(dialog->isModal());
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("内訳"));
        }
        return dialog;
    }
    static QTableWidget* Table(BreakdownDialog* d) {
        return d->findChild<QTableWidget*>(QString::fromLatin1(BreakdownDialog::TableName));
    }
    static QString Total(BreakdownDialog* d) {
        return d->findChild<QLabel*>(QString::fromLatin1(BreakdownDialog::TotalName))->text();
    }
    static void Press(BreakdownDialog* d, const char* name) {
        QPushButton* b = d->findChild<QPushButton*>(QString::fromLatin1(name));
        // A failed ASSERT leaves this helper but not the test that called it. It also needs a
        // function returning void, which is why the helpers that use it return nothing.
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Return in a cell's editor: the cell takes the text once the event loop runs, as it does for
    // a user.
    static void Commit(QLineEdit* editor) {
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Types into the cell as a user does: the first key starts editing over what the cell held, the
    // rest go to the cell's editor, Return commits it.
    static void TypeCell(BreakdownDialog* d, int row, int column, const QString& text) {
        QTableWidget* table = Table(d);
        table->setFocus();
        // The first key goes to whichever cell is current, so the cell is chosen before typing.
        // With "1300000", the "1" goes to the table and opens the editor, and "300000" goes to
        // that editor.
        table->setCurrentCell(row, column);
        TypeCharacters(table, text.left(1));
        auto* editor = OpenEditor(table);
        ASSERT_NE(editor, nullptr) << "no editor opened on the cell";
        TypeCharacters(editor, text.mid(1));
        Commit(editor);
    }
};

TEST_F(BreakdownEntryTest, ButtonSitsRightOfTheYenSignInsideTheFormCard) {
    for (const QSize size : {QSize(860, 680), QSize(740, 400)}) {
        panel.resize(size);
        // The layout is run directly after the resize, so the geometry read below belongs to this
        // size without waiting for an event.
        panel.LayoutChildren();
        const EntryPanelLayout l = panel.Layout();
        // The button's rectangle is optional in the layout and is dereferenced next, so the test
        // has to stop here when it is absent. The rectangle expected is the same at both panel
        // sizes.
        ASSERT_TRUE(l.breakdownButton);
        EXPECT_EQ(*l.breakdownButton, (Rect{374, 131, 458, 159}));
        EXPECT_EQ(Button()->geometry(), ToQRect(*l.breakdownButton));
        EXPECT_EQ(Button()->text(), QStringLiteral("内訳…"));
        EXPECT_EQ(Button()->Style(), ButtonStyle::Secondary);
        EXPECT_EQ(Button()->height(), ui.Register()->height());
        const QRect button = Button()->geometry();
        EXPECT_TRUE(ToQRect(l.inputCard).contains(button));
        EXPECT_GE(button.left(), l.yenLabel.right);
        EXPECT_FALSE(button.intersects(ui.Amount()->geometry()));
        EXPECT_FALSE(button.intersects(ui.Memo()->geometry()));
    }
    EXPECT_EQ(Button()->accessibleName(), QStringLiteral("内訳"));
}

// Opens the dialog from three states of the form. A new form skips April, which has no lines, and
// offers March's; editing January offers January's; editing April offers none, not even March's.
TEST_F(BreakdownEntryTest, NewSnapshotStartsFromTheLatestBreakdownAnEditFromItsOwn) {
    BreakdownDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->parentWidget(), panel.window());
    EXPECT_EQ(Shown(Table(d)), (QStringList{QStringLiteral("普通預金|1,200,000"), QStringLiteral("証券口座|2,000,000"),
                                             QStringLiteral("カード|-50,000")}));
    EXPECT_EQ(Total(d), QStringLiteral("合計 ￥3,150,000"));
    Press(d, "breakdownCancel");
    EXPECT_TRUE(panel.FormLines().empty()) << "キャンセル keeps nothing";
    EXPECT_TRUE(ui.Amount()->text().isEmpty());

    ui.ClickCell(2, 4); // the oldest, with its own lines
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Shown(Table(d)), (QStringList{QStringLiteral("普通預金|1,000,000"), QStringLiteral("現金|30,000")}));
    QTest::keyClick(Table(d), Qt::Key_Escape);
    // Closing hides the dialog at once, while its deletion waits for events, so d can still be
    // asked here.
    EXPECT_FALSE(d->isVisible());

    ui.ClickCell(0, 4); // the newest, without lines: none are offered
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Table(d)->rowCount(), 0);
    EXPECT_EQ(Total(d), QStringLiteral("合計 ￥0"));
}

// Follows one list through typing, insertion, moving and removal, checking the total on the way.
// The lines then go into the form and from there into the store.
TEST_F(BreakdownEntryTest, LinesAreAddedMovedRemovedAndTheirSumGoesIntoTheForm) {
    BreakdownDialog* d = Open();
    ASSERT_NE(d, nullptr);
    QTableWidget* table = Table(d);
    // Only what moved is typed: the brokerage account, in full-width digits with commas.
    TypeCell(d, 1, 1, QStringLiteral("２，１００，０００"));
    EXPECT_TRUE(d->isVisible()) << "Return commits the cell and never closes the dialog";
    // 1,200,000 + 2,100,000 - 50,000: the full-width digits and commas count as a number as soon
    // as the cell is committed.
    EXPECT_EQ(Total(d), QStringLiteral("合計 ￥3,250,000"));

    // Insert adds a line below the current one and puts the cursor in its 口座 cell.
    table->setCurrentCell(2, 1);
    QTest::keyClick(table, Qt::Key_Insert);
    // The current line was row 2, the last one, so the new line becomes row 3.
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->currentRow(), 3);
    EXPECT_EQ(table->currentColumn(), 0);
    auto* editor = OpenEditor(table);
    ASSERT_NE(editor, nullptr);
    TypeCharacters(editor, QStringLiteral("  財布 "));
    QTest::keyClick(editor, Qt::Key_Tab); // to its 金額 cell, which opens for typing
    EXPECT_EQ(table->currentRow(), 3);
    EXPECT_EQ(table->currentColumn(), 1);
    editor = OpenEditor(table);
    ASSERT_NE(editor, nullptr);
    TypeCharacters(editor, QStringLiteral("-1,000"));
    Commit(editor);
    // The new line takes 1,000 off the 3,250,000 above.
    EXPECT_EQ(Total(d), QStringLiteral("合計 ￥3,249,000"));

    // The wallet goes up two places, then the card line is removed with Delete.
    table->setCurrentCell(3, 0);
    Press(d, "breakdownUp");
    table->setFocus();
    Press(d, "breakdownUp");
    // The current cell travels with the moved line, so a second press moves the same line again:
    // row 3, then 2, then 1. The card line has been pushed down to row 3, where it is removed
    // next.
    EXPECT_EQ(table->currentRow(), 1);
    table->setCurrentCell(3, 0);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Delete);
    table->setCurrentCell(0, 0);
    Press(d, "breakdownDown");
    // The table keeps the text as it was typed, with the spaces around the name and the full-width
    // digits. Moving the bank account down from row 0 has put the wallet first.
    EXPECT_EQ(Shown(table), (QStringList{QStringLiteral("  財布 |-1,000"), QStringLiteral("普通預金|1,200,000"),
                                         QStringLiteral("証券口座|２，１００，０００")}));
    // Removing the card line of -50,000 raises the total from 3,249,000 to 3,299,000.
    EXPECT_EQ(Total(d), QStringLiteral("合計 ￥3,299,000"));

    // Ctrl+Return accepts, as OK.
    QTest::keyClick(table, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("3299000"));
    // Accepting turns the text into values: the name loses its outer spaces, and the amounts
    // become plain numbers.
    const Breakdown entered{{u"財布", -1000}, {u"普通預金", 1200000}, {u"証券口座", 2100000}};
    EXPECT_EQ(panel.FormLines(), entered);
    EXPECT_TRUE(ui.Amount()->isEnabled() && !ui.Amount()->isReadOnly()) << "the total stays editable";

    ui.PickDate(2026, 4, 10);
    ui.Click(ui.Register());
    // The typed total equals the sum of the lines, so the question about a difference does not
    // appear. No answer was queued: the test dialogs accept this confirmation by default.
    ASSERT_EQ(Messages().size(), 1u) << "only the usual confirmation";
    EXPECT_EQ(Messages()[0].caption, QStringLiteral("確認"));
    // 10 April is later than the other snapshots, so the new one is stored first. WithLines also
    // requires its amount to be the sum, 3,299,000.
    ASSERT_EQ(env.StoredAssets().front(), WithLines(Asset(2026, 4, 10, 0), entered));
    EXPECT_TRUE(panel.FormLines().empty()) << "the form is new again";
}

// Lines the dialog refuses: it stays open with its message, and the form is untouched.
struct BadLinesCase {
    // Becomes the end of the test's name in GoogleTest, so it must be unique and made of letters
    // and digits.
    const char* name;
    // Spoils the prefilled table before OK is pressed.
    std::function<void(QTableWidget*)> arrange;
    const char16_t* message;
    int row;
    int column; // the cell the cursor is put in
};

// GoogleTest finds this function through the type's namespace and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const BadLinesCase& c, std::ostream* os) {
    *os << c.name;
}

// Writes to the item directly, without a cell editor, so it is the check made on OK that has to
// refuse the text. The cell must already have an item, as the prefilled ones do.
void SetCell(QTableWidget* t, int row, int column, const QString& text) {
    t->item(row, column)->setText(text);
}

// The fixture is already a GoogleTest test class, so only the parameter interface is added to it.
class BadLinesTest : public BreakdownEntryTest, public ::testing::WithParamInterface<BadLinesCase> {};

TEST_P(BadLinesTest, KeepTheDialogOpenWithAMessage) {
    // An amount typed beforehand shows whether a refused OK writes to the form: "123" must still
    // be there at the end. The dialog is prefilled with March's lines all the same, and the cases
    // count on those rows.
    ui.TypeAmount(QStringLiteral("123"));
    BreakdownDialog* d = Open();
    ASSERT_NE(d, nullptr);
    GetParam().arrange(Table(d));
    Press(d, "breakdownOk");
    ASSERT_EQ(Messages().size(), 1u);
    // The message belongs to the dialog, not to the panel, since the modal dialog is the window
    // the user is working in.
    EXPECT_EQ(Messages()[0].owner, d);
    EXPECT_EQ(Messages()[0].caption, QStringLiteral("Kinvarlet"));
    EXPECT_EQ(Messages()[0].text, QString::fromUtf16(GetParam().message));
    EXPECT_EQ(Messages()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(Messages()[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Table(d)->currentRow(), GetParam().row);
    EXPECT_EQ(Table(d)->currentColumn(), GetParam().column);
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("123"));
    EXPECT_TRUE(panel.FormLines().empty());
}

// Each case changes March's lines and names the cell the cursor must land on. The limits are
// tested one step outside: 32 UTF-16 units where 31 are allowed, and 9223372036854775808, one more
// than a signed 64-bit integer holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLinesTest,
    ::testing::Values(
        BadLinesCase{"EmptyName", [](QTableWidget* t) { SetCell(t, 1, 0, QString()); }, u"口座名を入力してください。", 1, 0},
        BadLinesCase{"BlankName", [](QTableWidget* t) { SetCell(t, 2, 0, QStringLiteral("　 ")); },
                     u"口座名を入力してください。", 2, 0},
        BadLinesCase{"NameOf32Units", [](QTableWidget* t) { SetCell(t, 0, 0, QString(32, u'口')); },
                     u"口座名は 31 文字以内で入力してください。", 0, 0},
        BadLinesCase{"LettersInAnAmount", [](QTableWidget* t) { SetCell(t, 1, 1, QStringLiteral("2百万")); },
                     u"金額を正しく入力してください。", 1, 1},
        BadLinesCase{"EmptyAmount", [](QTableWidget* t) { SetCell(t, 2, 1, QString()); },
                     u"金額を正しく入力してください。", 2, 1},
        BadLinesCase{"MinusInTheMiddle", [](QTableWidget* t) { SetCell(t, 0, 1, QStringLiteral("12-3")); },
                     u"金額を正しく入力してください。", 0, 1},
        BadLinesCase{"AmountBeyondTheRange",
                     [](QTableWidget* t) { SetCell(t, 0, 1, QStringLiteral("9223372036854775808")); },
                     u"金額を正しく入力してください。", 0, 1},
        BadLinesCase{"TotalBeyondTheRange",
                     [](QTableWidget* t) {
                         // This is the largest amount a line can have, so the line itself is
                         // valid. Adding the other two lines (2,000,000 and -50,000) takes the
                         // total out of range, and the cursor goes to the first amount.
                         SetCell(t, 0, 1, QStringLiteral("9223372036854775807"));
                     },
                     u"内訳の合計は 1 円から 9,223,372,036,854,775,807 円までにしてください。", 0, 1},
        BadLinesCase{"TotalOfZero",
                     [](QTableWidget* t) {
                         // 0 + 50,000 - 50,000 gives 0. A line of zero is not refused as such, but
                         // a total below 1 is.
                         SetCell(t, 0, 1, QStringLiteral("0"));
                         SetCell(t, 1, 1, QStringLiteral("50000"));
                     },
                     u"内訳の合計は 1 円から 9,223,372,036,854,775,807 円までにしてください。", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The form holds March's lines, which sum to 3,150,000, against a typed total of 3,160,000.
// Registering is tried twice, first refusing to drop the lines and then agreeing to it.
TEST_F(BreakdownEntryTest, ATypedTotalThatDiffersAsksBeforeTheLinesGo) {
    BreakdownDialog* d = Open();
    ASSERT_NE(d, nullptr);
    Press(d, "breakdownOk");
    ASSERT_EQ(ui.Amount()->text(), QStringLiteral("3150000"));
    ui.Amount()->clear();
    ui.TypeAmount(QStringLiteral("3160000"));
    ui.Memo()->setPlainText(QStringLiteral("手入力"));

    // いいえ (the default) goes back to the form with everything in it.
    ui.Click(ui.Register());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].caption, QStringLiteral("確認"));
    EXPECT_EQ(Messages()[0].text, QStringLiteral("入力した総資産が内訳の合計と違います。内訳を外して登録しますか？"));
    EXPECT_EQ(Messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(Messages()[0].buttons, MessageButtons::YesNoSafeNo);
    // No answer was queued for this question, so it got its default, which must be the one that
    // loses nothing.
    EXPECT_EQ(Messages()[0].answer, MessageAnswer::No);
    EXPECT_EQ(env.StoredAssets().size(), 3u);
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("3160000"));
    EXPECT_EQ(panel.FormLines(), March);

    // はい registers the typed total without a breakdown.
    Dialogs().QueueAnswer(MessageAnswer::Yes);
    Dialogs().QueueAnswer(MessageAnswer::Ok);
    ui.Click(ui.Register());
    // One message from the first attempt and two from this one: the question about the difference,
    // then the usual confirmation. The two queued answers are used in that order.
    ASSERT_EQ(Messages().size(), 3u);
    EXPECT_TRUE(Messages()[2].text.endsWith(QStringLiteral("のデータを登録しますか？")));
    const std::vector<AssetRecord> stored = env.StoredAssets();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored.front().amount, 3160000);
    EXPECT_TRUE(stored.front().breakdown.empty());
}

// Accepting a list without lines is a valid way to drop a breakdown. The amount stays, as there is
// no sum to replace it with.
TEST_F(BreakdownEntryTest, AnEmptyListRemovesTheBreakdownOfTheSnapshotEdited) {
    ui.ClickCell(1, 4);
    BreakdownDialog* d = Open();
    ASSERT_NE(d, nullptr);
    QTableWidget* table = Table(d);
    table->setFocus();
    while (table->rowCount() > 0) {
        // Removal acts on the current line, so the first row is made current again before each
        // press.
        table->setCurrentCell(0, 0);
        Press(d, "breakdownRemove");
    }
    Press(d, "breakdownOk");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("3150000")) << "no lines leave the total as it was";
    ui.Click(ui.Register());
    // With no lines left there is no sum for the total to differ from, so just the usual
    // confirmation appears.
    EXPECT_EQ(Messages().size(), 1u);
    const std::vector<AssetRecord> stored = env.StoredAssets();
    // Still three snapshots: March was updated in its place, not added a second time.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1].amount, 3150000);
    EXPECT_TRUE(stored[1].breakdown.empty());
}

// A save that fails must not lose what was entered: the snapshot stays in the ledger in memory
// with its lines, and a later save writes both.
TEST_F(BreakdownEntryTest, AFailedSaveKeepsTheLinesWithTheSnapshotUntilTheNextSave) {
    BreakdownDialog* d = Open();
    ASSERT_NE(d, nullptr);
    TypeCell(d, 0, 1, QStringLiteral("1300000"));
    Press(d, "breakdownOk");
    ui.PickDate(2026, 4, 12);
    {
        storetest::OtherConnection other(ToFsPath(env.DatabaseFile()));
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the panel's own save cannot write.
        // Reading is still possible, which the count of stored snapshots below depends on.
        other.Exec("BEGIN IMMEDIATE;");
        Dialogs().QueueAnswer(MessageAnswer::Ok);
        ui.Click(ui.Register());
        ASSERT_EQ(Messages().size(), 2u);
        EXPECT_EQ(Messages()[1].icon, MessageIcon::Error);
        EXPECT_EQ(env.StoredAssets().size(), 3u) << "nothing of the snapshot was written";
        // The lock has to be given up before SavePending further down, which could not write
        // either while it was held.
        other.Exec("ROLLBACK;");
    }
    const Breakdown entered{{u"普通預金", 1300000}, {u"証券口座", 2000000}, {u"カード", -50000}};
    EXPECT_EQ(env.pc.store.ledger.AssetList.front(), WithLines(Asset(2026, 4, 12, 0), entered));
    // Edited again, the snapshot offers its lines; the next save writes them with it.
    ui.ClickCell(0, 4);
    EXPECT_EQ(panel.FormLines(), entered);
    ASSERT_TRUE(SavePending(env.pc.store));
    EXPECT_EQ(env.StoredAssets().front(), WithLines(Asset(2026, 4, 12, 0), entered));
}

// Undo and redo have to carry the breakdown along with the snapshot, both in memory and in the
// database. An update is undone first, then a delete is undone, redone and undone again.
TEST_F(BreakdownEntryTest, StepsTakenBackBringTheLinesBackWithTheirSnapshot) {
    RecordHistory& history = env.pc.context.history;
    ui.ClickCell(1, 4);
    BreakdownDialog* d = Open();
    ASSERT_NE(d, nullptr);
    TypeCell(d, 0, 1, QStringLiteral("1300000"));
    Press(d, "breakdownOk");
    ui.Click(ui.Register());
    const Breakdown changed{{u"普通預金", 1300000}, {u"証券口座", 2000000}, {u"カード", -50000}};
    ASSERT_EQ(env.StoredAssets()[1].breakdown, changed);

    history.Undo(); // the update: the old lines come back
    EXPECT_EQ(env.pc.store.ledger.AssetList[1], WithLines(Asset(2026, 3, 1, 0), March));
    EXPECT_EQ(env.StoredAssets()[1], WithLines(Asset(2026, 3, 1, 0), March));

    ui.ClickCell(1, 5); // 削除, answered はい
    ASSERT_EQ(env.StoredAssets().size(), 2u);
    history.Undo(); // the delete: the snapshot comes back with its lines
    EXPECT_EQ(env.StoredAssets()[1], WithLines(Asset(2026, 3, 1, 0), March));
    history.Redo();
    EXPECT_EQ(env.StoredAssets().size(), 2u);
    history.Undo();
    EXPECT_EQ(env.StoredAssets()[1], WithLines(Asset(2026, 3, 1, 0), March));
    storetest::OtherConnection check(ToFsPath(env.DatabaseFile()));
    // Counts the lines of all snapshots through a second connection, which sees only what was
    // committed. Three for March and two for January make 5; a leftover set of March's lines would
    // make it 8.
    EXPECT_EQ(check.Integer("SELECT COUNT(*) FROM asset_breakdown;"),
              static_cast<int64_t>(March.size() + January.size()))
        << "no line is left behind under an id the snapshot no longer has";
}

} // namespace

} // namespace kinvarlet
