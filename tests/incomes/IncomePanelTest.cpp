// The income panel driven like a user: its category, its texts and its list, on the mechanism it
// shares with the asset panel.
#include "panels/incomes/IncomePanel.h"

#include "support/EntryPanelDriver.h"
#include "support/EntryTestUtil.h"
#include "tools/shot/TextRecorder.h"
#include "ui/OwnerButton.h"
#include "ui/SaveReport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

using entrytest::Income;

const QString Note = QStringLiteral(
    "※ 収入は金額のズレが支出の推定精度に直結するため、必ず実際の入金額を正確に入力してください。");

class IncomePanelTest : public EntryPanelTest<IncomePanel> {
protected:
    // Puts the same list in memory and in the database before the panel redraws, so a test can
    // compare either one with what it did afterwards.
    void Seed(std::vector<IncomeRecord> list) {
        env.pc.store.ledger.IncomeList = std::move(list);
        ASSERT_TRUE(SaveIncomes(env.pc.store));
        panel.RefreshIncomeList();
    }
    std::vector<IncomeRecord>& Incomes() { return env.pc.store.ledger.IncomeList; }
    QString CategoryShown() { return ui.Category()->currentText(); }
};

// The second size is the low one: in a panel 480 high the list has to end at 444, which leaves 36
// below it. QRect::bottom() is the last row inside the rectangle, hence the + 1.
TEST_F(IncomePanelTest, ControlsSitInTheirRectanglesAboveAndBelow506) {
    ui.ExpectLaidOutAt(QSize(860, 680));
    ui.ExpectLaidOutAt(QSize(740, 480));
    EXPECT_EQ(ui.List()->geometry().bottom() + 1, 444);
    EXPECT_EQ(ui.Category()->geometry(), QRect(126, 176, 210, 26));
}

TEST_F(IncomePanelTest, PaintsLabelsAndTheStandingNote) {
    const QList<RecordedText> texts = RecordTexts(panel);
    // The text must be painted exactly once inside the rectangle. The same word painted elsewhere
    // does not count, and the assertion leaves the lambda before front() could be called on an
    // empty list.
    const auto expectText = [&texts](const QString& text, const QRect& inside, const QColor& colour) {
        const QList<RecordedText> found = TextsInside(FindTexts(texts, text), inside);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        EXPECT_EQ(found.front().color, colour) << text.toStdString();
    };
    const QColor secondary(102, 102, 102);
    // The rectangles are those of a panel 860 wide: the title has a margin of 24 on both sides (24
    // + 812 + 24), the section headings and the note one of 40 (40 + 780 + 40).
    expectText(QStringLiteral("収入入力"), QRect(24, 16, 812, 30), QColor(51, 51, 51));
    expectText(QStringLiteral("新規入力"), QRect(40, 70, 780, 28), secondary);
    expectText(QStringLiteral("入力履歴"), QRect(40, 378, 660, 28), secondary);
    expectText(QStringLiteral("入力日"), QRect(40, 98, 78, 26), secondary);
    expectText(QStringLiteral("金額"), QRect(40, 132, 78, 26), secondary);
    expectText(QStringLiteral("区分"), QRect(40, 176, 78, 26), secondary);
    expectText(QStringLiteral("メモ"), QRect(40, 220, 78, 50), secondary);
    expectText(QStringLiteral("円"), QRect(340, 132, 26, 26), secondary);
    expectText(Note, QRect(40, 622, 780, 18), QColor(136, 136, 136));
}

TEST_F(IncomePanelTest, ANarrowPanelCutsTheNoteWithAnEllipsis) {
    panel.resize(420, 680);
    // Laid out by hand, so that the result does not depend on a resize event having been
    // delivered. At width 420 the note has 420 - 2 * 40 = 340 left.
    panel.LayoutChildren();
    const QList<RecordedText> notes = TextsInside(RecordTexts(panel), QRect(40, 622, 340, 18));
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes.front().text.endsWith(QStringLiteral("…"))) << notes.front().text.toStdString();
    // Without its last character, the ellipsis, the text must be the beginning of the note. The
    // length check below rules out the whole note with an ellipsis added to it, which would be one
    // character longer.
    EXPECT_TRUE(Note.startsWith(notes.front().text.chopped(1)));
    EXPECT_LT(notes.front().text.size(), Note.size());
}

// Follows one record through registering, updating and the deletion of its neighbour. The messages
// are not cleared in between, so Messages()[0], [1] and [2] are the questions of the three steps
// in that order.
TEST_F(IncomePanelTest, RegisterUpdateAndDeleteWithTheIncomeTexts) {
    Seed({Income(2026, 4, 1, 1000, 0)});
    // The category is picked first because Enter has no argument for it and already presses the
    // register button.
    ui.PickCategory(1);
    ui.Enter(2026, 4, 20, QStringLiteral("30000"), QStringLiteral("原稿料"));
    // The question is the only message: a successful save is not announced. No answer was queued,
    // yet the record is stored, so the test dialogs agree by default.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].caption, QStringLiteral("確認"));
    EXPECT_EQ(Messages()[0].text, QStringLiteral("2026/04/20 の収入を登録しますか？"));
    EXPECT_EQ(Messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(Messages()[0].buttons, MessageButtons::OkCancel);
    // The list runs from the newest date to the oldest, so the 20th goes in above the 1st although
    // it was added later.
    const std::vector<IncomeRecord> afterRegister{Income(2026, 4, 20, 30000, 1, u"原稿料"),
                                                  Income(2026, 4, 1, 1000, 0)};
    EXPECT_EQ(Incomes(), afterRegister);
    EXPECT_EQ(env.StoredIncomes(), afterRegister);
    EXPECT_EQ(ui.Cell(0, 2), QStringLiteral("副収入"));
    // The form does not keep the 20th that was just entered; its date is set back once the record
    // is saved.
    EXPECT_EQ(ui.DateText(), QStringLiteral("2026/04/15"));
    // Each confirmed change refreshes the recent list and the graph once: 1 after the
    // registration, 3 after the update and the deletion.
    EXPECT_EQ(env.recentRefreshes, 1);
    EXPECT_EQ(env.graphRefreshes, 1);

    // The edit cell loads the row into the form, and the same button then updates instead of
    // registering. Nothing was altered, but the question is still asked and the refreshes still
    // count.
    ui.ClickCell(0, 4);
    ui.Click(ui.Register());
    EXPECT_EQ(Messages()[1].text, QStringLiteral("2026/04/20 の収入を更新しますか？"));
    ui.ClickCell(1, 5);
    EXPECT_EQ(Messages()[2].caption, QStringLiteral("削除確認"));
    EXPECT_EQ(Messages()[2].text, QStringLiteral("2026/04/01 の収入を削除しますか？"));
    EXPECT_EQ(Messages()[2].icon, MessageIcon::Warning);
    EXPECT_EQ(Messages()[2].buttons, MessageButtons::YesNo);
    EXPECT_EQ(env.StoredIncomes(), (std::vector<IncomeRecord>{Income(2026, 4, 20, 30000, 1, u"原稿料")}));
    EXPECT_EQ(env.recentRefreshes, 3);
    EXPECT_EQ(env.graphRefreshes, 3);
}

// The form can only select one of its names, so a stored 5 is shown as index 2. Saving writes what
// the form shows: the record ends with 2 even though the user changed nothing, and the 5 is gone
// from memory and database alike.
TEST_F(IncomePanelTest, AStoredCategoryOutsideTheNamesShowsOtherAndIsSavedAsOther) {
    Seed({Income(2026, 4, 10, 5000, 5, u"古いデータ"), Income(2026, 4, 9, 6000, -1)});
    EXPECT_EQ(ui.Cell(0, 2), QStringLiteral("その他"));
    ui.ClickCell(0, 4);
    EXPECT_EQ(CategoryShown(), QStringLiteral("その他"));
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("5000"));
    ui.Click(ui.Register());
    EXPECT_EQ(Incomes()[0], Income(2026, 4, 10, 5000, 2, u"古いデータ"));
    EXPECT_EQ(env.StoredIncomes()[0].category, 2);
    // A negative category takes the same way as one that is too large.
    ui.ClickCell(1, 4);
    EXPECT_EQ(CategoryShown(), QStringLiteral("その他"));
}

// Among records of one date the one saved last stands on top, so the row number of a record can
// change with an update that leaves its date alone.
TEST_F(IncomePanelTest, TwoIncomesOfOneDate) {
    ui.Enter(2026, 4, 25, QStringLiteral("250000"), QStringLiteral("先"));
    ui.Enter(2026, 4, 25, QStringLiteral("20000"), QStringLiteral("後"));
    EXPECT_EQ(ui.Cell(0, 3), QStringLiteral("後"));
    EXPECT_EQ(ui.Cell(1, 3), QStringLiteral("先"));
    // Updating the lower one moves it above the other.
    ui.ClickCell(1, 4);
    ui.Click(ui.Register());
    EXPECT_EQ(ui.Cell(0, 3), QStringLiteral("先"));
    EXPECT_EQ(ui.Cell(1, 3), QStringLiteral("後"));
    EXPECT_EQ(env.StoredIncomes().size(), 2u);
}

TEST_F(IncomePanelTest, TheCategoryStaysAfterANewEntryAndGoesBackAtTheEndOfAnEdit) {
    ui.PickCategory(2);
    ui.Enter(2026, 4, 1, QStringLiteral("100"));
    EXPECT_EQ(CategoryShown(), QStringLiteral("その他"));
    ui.PickCategory(1);
    ui.Enter(2026, 4, 2, QStringLiteral("200"));
    EXPECT_EQ(CategoryShown(), QStringLiteral("副収入"));
    // Row 0 is the income of the 2nd and row 1 that of the 1st, the reverse of the order they were
    // entered in.
    EXPECT_EQ(Incomes()[0].category, 1);
    EXPECT_EQ(Incomes()[1].category, 2);

    // Cancel, a confirmed update and the deletion of the edited record each end on "給与".
    ui.ClickCell(0, 4);
    ui.Click(ui.Cancel());
    EXPECT_EQ(CategoryShown(), QStringLiteral("給与"));
    ui.ClickCell(0, 4);
    ui.Click(ui.Register());
    EXPECT_EQ(CategoryShown(), QStringLiteral("給与"));
    // The form went back to index 0 after this update, but the record kept its 1: the category is
    // read before the form is reset.
    EXPECT_EQ(Incomes()[0].category, 1);
    ui.ClickCell(1, 4);
    EXPECT_EQ(CategoryShown(), QStringLiteral("その他"));
    // Row 1 is the record being edited. Its deletion has to end the edit too, or the edit index
    // would point past the one record that is left.
    ui.ClickCell(1, 5);
    EXPECT_EQ(CategoryShown(), QStringLiteral("給与"));
    EXPECT_EQ(panel.EditIndex(), -1);
}

// QComboBox reports -1 when nothing is selected. Stored as it is, it would be listed as "その他"; it
// has to be saved as 0 instead.
TEST_F(IncomePanelTest, NoCategorySelectedReadsAsTheFirst) {
    ui.Category()->setCurrentIndex(-1);
    ui.Enter(2026, 4, 1, QStringLiteral("100"));
    ASSERT_EQ(Incomes().size(), 1u);
    EXPECT_EQ(Incomes()[0].category, 0);
}

TEST_F(IncomePanelTest, ListShowsCategoriesAndAmountsWithoutSign) {
    Seed({Income(2026, 4, 25, 250000, 0), Income(2026, 4, 20, 30000, 1), Income(2026, 4, 10, 1000, 2),
          Income(2026, 4, 1, 5, -1), Income(2026, 3, 31, 7, 3), Income(2026, 3, 1, -250000, 0)});
    const QStringList categories{QStringLiteral("給与"),   QStringLiteral("副収入"), QStringLiteral("その他"),
                                 QStringLiteral("その他"), QStringLiteral("その他"), QStringLiteral("給与")};
    const QStringList amounts{QStringLiteral("￥250,000"), QStringLiteral("￥30,000"),
                              QStringLiteral("￥1,000"),   QStringLiteral("￥5"),
                              QStringLiteral("￥7"),       QStringLiteral("￥250,000")};
    ASSERT_EQ(ui.Rows(), 6);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(ui.Cell(r, 1), amounts[r]);
        EXPECT_EQ(ui.Cell(r, 2), categories[r]);
        EXPECT_EQ(ui.Cell(r, 4), QStringLiteral("編集"));
        EXPECT_EQ(ui.Cell(r, 5), QStringLiteral("削除"));
    }
    // Every cell in the list's own colour.
    const QList<RecordedText> texts = RecordTexts(*ui.List());
    // The date is painted once, so its colour can serve as the reference. No fixed colour is
    // assumed, and neither the category nor a negative amount may change it.
    const QList<RecordedText> first = FindTexts(texts, QStringLiteral("2026/04/25"));
    ASSERT_EQ(first.size(), 1);
    for (const QString& text : amounts + categories) {
        for (const RecordedText& t : FindTexts(texts, text)) {
            EXPECT_EQ(t.color, first.front().color) << text.toStdString();
        }
    }
}

// Row 1 is used because its index differs both from -1, no edit, and from 0, so the last check
// shows that the row clicked is the one edited.
TEST_F(IncomePanelTest, OnlyTheActionCellsOfRowsAct) {
    Seed({Income(2026, 4, 5, 5, 0), Income(2026, 4, 4, 4, 1)});
    for (int column = 0; column < 4; ++column) {
        ui.ClickCell(1, column);
    }
    ui.ClickBelowRows();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(panel.EditIndex(), -1);
    ui.ClickCell(1, 4);
    EXPECT_EQ(panel.EditIndex(), 1);
    EXPECT_EQ(CategoryShown(), QStringLiteral("副収入"));
}

TEST_F(IncomePanelTest, RejectionsAndFailedSavesAreToldAsOnTheAssetPanel) {
    // An amount of 0 is turned down before the question is asked, which is why the warning is the
    // only message and nothing reaches the list.
    ui.Enter(2026, 4, 1, QStringLiteral("0"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, QStringLiteral("金額を正しく入力してください。"));
    EXPECT_EQ(Messages()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(Incomes().empty());

    Dialogs().Clear();
    // With the connection closed the save must fail while everything before it still works: first
    // the usual question, then the error.
    CloseDatabase(env.pc.store.db);
    ui.Amount()->setText(QStringLiteral("100"));
    ui.Click(ui.Register());
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].caption, QStringLiteral("Kinvarlet"));
    EXPECT_EQ(Messages()[1].text, SaveFailureText());
    EXPECT_EQ(Messages()[1].icon, MessageIcon::Error);
    EXPECT_EQ(Messages()[1].buttons, MessageButtons::Ok);
    // The failed save does not take the record back: it stays in memory and in the list.
    EXPECT_EQ(Incomes().size(), 1u);
    EXPECT_EQ(ui.Rows(), 1);
}

TEST_F(IncomePanelTest, ExportsTheIncomes) {
    Seed({Income(2026, 4, 20, 30000, 1, u"a,b"), Income(2026, 4, 1, 500, 7)});
    // The proposed file name is built from this time with every part padded: 9:15:05 on 3 April
    // becomes 20260403_091505.
    env.pc.clock.Set(LocalTime{2026, 4, 3, 9, 15, 5});
    const std::filesystem::path file = env.dir.Path() / "income.csv";
    // Queued before the click, because the file dialog takes its answer while the click is being
    // handled.
    Dialogs().QueueFileName(QString::fromStdString(file.string()));
    ui.Click(ui.Export());
    ASSERT_EQ(Dialogs().FileDialogs().size(), 1u);
    EXPECT_EQ(Dialogs().FileDialogs()[0].request.defaultName,
              QStringLiteral("income_export_20260403_091505.csv"));
    EXPECT_EQ(Dialogs().FileDialogs()[0].request.owner, &panel);
    EXPECT_TRUE(Dialogs().FileDialogs()[0].request.pathMustExist);
    // Compared as bytes, since the encoding and the CRLF line ends are part of the format. Amounts
    // are bare digits, the memo with a comma is quoted, and an empty memo still leaves its comma
    // at the end of the line.
    EXPECT_EQ(entrytest::ReadBytes(file),
              "\x93\xfa\x95\x74,\x8b\xe0\x8a\x7a,\x8b\xe6\x95\xaa,\x83\x81\x83\x82\r\n"
              "2026/04/20,30000,\x95\x9b\x8e\xfb\x93\xfc,\"a,b\"\r\n"
              "2026/04/01,500,\x82\xbb\x82\xcc\x91\xbc,\r\n");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, QStringLiteral("エクスポートしました。"));
}

} // namespace

} // namespace kinvarlet
