// The asset panel driven like a user: typing, clicking the buttons and the list's cells, with the
// messages, the list, the database file and the other views checked after each step.
#include "panels/assets/AssetPanel.h"

#include "store/StoreTestSupport.h"
#include "support/EntryPanelDriver.h"
#include "support/EntryTestUtil.h"
#include "support/WidgetTestUtil.h"
#include "tools/shot/TextRecorder.h"
#include "ui/AppContext.h"
#include "ui/OwnerButton.h"
#include "ui/SaveReport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace kinvarlet {

namespace {

using entrytest::Asset;

// The caption of the panel's warnings and errors. Confirmations have captions of their own.
const QString Caption = QStringLiteral("Kinvarlet");

// Compares the whole message except its owner, so a wrong icon or set of buttons fails as surely
// as a wrong text.
void ExpectMessage(const MessageCall& m, const QString& caption, const QString& text, MessageIcon icon,
                   MessageButtons buttons) {
    EXPECT_EQ(m.caption, caption);
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.icon, icon);
    EXPECT_EQ(m.buttons, buttons);
}

// Adds a saved starting list and checks for the panel's two modes, new entry and editing, to the
// shared panel fixture.
class AssetPanelTest : public EntryPanelTest<AssetPanel> {
protected:
    // The list as it stood before the test, saved and shown.
    void Seed(std::vector<AssetRecord> list) {
        // The list is saved directly and not through the panel, so the file and the ledger agree
        // at the start while the refresh counters in env stay at 0. Tests that count refreshes
        // rely on that.
        env.pc.store.ledger.AssetList = std::move(list);
        ASSERT_TRUE(SaveAssets(env.pc.store));
        panel.RefreshAssetList();
    }
    // The live list and not a copy, so that tests can also change it without the panel knowing.
    std::vector<AssetRecord>& Assets() { return env.pc.store.ledger.AssetList; }
    // The mode shows in three places that must agree: an index of −1, the button's text and the
    // hidden cancel button.
    void ExpectNewEntryMode() {
        EXPECT_EQ(panel.EditIndex(), -1);
        EXPECT_EQ(ui.Register()->text(), QStringLiteral("登録する"));
        EXPECT_FALSE(ui.Cancel()->isVisible());
    }
    // The index is a position in the list, so it has to move whenever a record above it goes away.
    void ExpectEditing(int index) {
        EXPECT_EQ(panel.EditIndex(), index);
        EXPECT_EQ(ui.Register()->text(), QStringLiteral("更新する"));
        EXPECT_TRUE(ui.Cancel()->isVisible());
    }
    // Collects a column from top to bottom as the list shows it, so one comparison covers both the
    // texts and their order.
    QStringList Column(int column) {
        QStringList cells;
        for (int r = 0; r < ui.Rows(); ++r) {
            cells << ui.Cell(r, column);
        }
        return cells;
    }
};

// The layout itself is checked with its numbers in the entry tests; here the controls follow it.
TEST_F(AssetPanelTest, ControlsSitInTheirRectangles) {
    ui.ExpectLaidOutAt(QSize(860, 680));
    ui.ExpectLaidOutAt(QSize(740, 400));
    // The list's width is 740 less 40 on either side. Its bottom at 402 lies past the panel's
    // height of 400, so on a low panel the list keeps 40 pixels instead of shrinking to the 38
    // that are left.
    EXPECT_EQ(ui.List()->geometry(), QRect(40, 362, 660, 402 - 362));
}

TEST_F(AssetPanelTest, PaintsHeadersLabelsAndTheMode) {
    // Looks for the text among what the panel really paints and accepts it only inside the given
    // rectangle, so a label in the wrong place counts as missing. The fatal check leaves just this
    // lambda, and front() is not reached on an empty list.
    const auto expectText = [this](const QString& text, const QRect& inside, int count = 1) {
        const QList<RecordedText> found = TextsInside(FindTexts(RecordTexts(panel), text), inside);
        ASSERT_EQ(found.size(), count) << text.toStdString();
        EXPECT_EQ(found.front().color, QColor(102, 102, 102)) << text.toStdString();
    };
    expectText(QStringLiteral("新規入力"), QRect(40, 70, 780, 28));
    expectText(QStringLiteral("入力履歴"), QRect(40, 334, 660, 28));
    expectText(QStringLiteral("入力日"), QRect(40, 98, 78, 26));
    expectText(QStringLiteral("総資産"), QRect(40, 132, 78, 26));
    expectText(QStringLiteral("メモ"), QRect(40, 176, 78, 50));
    expectText(QStringLiteral("円"), QRect(340, 132, 26, 26));
    const QList<RecordedText> title = FindTexts(RecordTexts(panel), QStringLiteral("資産入力"));
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title.front().color, QColor(51, 51, 51));

    Seed({Asset(2026, 4, 3, 3250000)});
    // Loading a row for editing must change the heading in the same place, and the old heading
    // must go rather than be painted underneath.
    ui.ClickCell(0, 4);
    expectText(QStringLiteral("編集中"), QRect(40, 70, 780, 28));
    EXPECT_TRUE(FindTexts(RecordTexts(panel), QStringLiteral("新規入力")).isEmpty());
}

TEST_F(AssetPanelTest, TypingPutsInDigitsOnly) {
    // A full-width digit comes in as its ASCII digit.
    ui.TypeAmount(QStringLiteral("12a,3 -４5"));
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("12345"));
}

TEST_F(AssetPanelTest, RegistrationGoesFirstAmongItsDate) {
    Seed({Asset(2026, 4, 10, 3300000, u"後"), Asset(2026, 4, 3, 3250000, u"先"), Asset(2026, 4, 3, 3200000),
          Asset(2026, 4, 1, 3100000)});
    // The new record goes behind the later date 04/10 but ahead of both records already dated
    // 04/03. The list stays newest first, with the latest entry leading its day.
    ui.Enter(2026, 4, 3, QStringLiteral("3280000"), QStringLiteral("月末の残高"));

    // No answer was queued and the record still goes in, so the fake dialogs accept a question by
    // default. A test that wants a refusal has to queue it.
    ASSERT_EQ(Messages().size(), 1u);
    ExpectMessage(Messages()[0], QStringLiteral("確認"),
                  QStringLiteral("2026/04/03 のデータを登録しますか？"), MessageIcon::Question,
                  MessageButtons::OkCancel);
    EXPECT_EQ(Assets(), (std::vector<AssetRecord>{Asset(2026, 4, 10, 3300000, u"後"),
                                                  Asset(2026, 4, 3, 3280000, u"月末の残高"),
                                                  Asset(2026, 4, 3, 3250000, u"先"),
                                                  Asset(2026, 4, 3, 3200000), Asset(2026, 4, 1, 3100000)}));
    // Saved at once, shown at once, and the dashboard and graphs told.
    EXPECT_EQ(env.StoredAssets().size(), 5u);
    EXPECT_EQ(ui.Rows(), 5);
    EXPECT_EQ(ui.Cell(1, 1), QStringLiteral("￥3,280,000"));
    // The change is measured against the record it was put in front of: 3,280,000 − 3,250,000 =
    // 30,000.
    EXPECT_EQ(ui.Cell(1, 2), QStringLiteral("▲ +￥30,000"));
    EXPECT_EQ(ui.Cell(1, 3), QStringLiteral("月末の残高"));
    EXPECT_EQ(env.recentRefreshes, 1);
    EXPECT_EQ(env.graphRefreshes, 1);
    // Ready for the next entry: fields empty, the date back to today, typing goes to the amount.
    ExpectNewEntryMode();
    EXPECT_TRUE(ui.Amount()->text().isEmpty());
    EXPECT_TRUE(ui.Memo()->toPlainText().isEmpty());
    // This is today by the test's clock, not by the computer's.
    EXPECT_EQ(ui.DateText(), QStringLiteral("2026/04/15"));
    // Asks which child the panel would give the focus to, which does not depend on the window
    // being active.
    EXPECT_EQ(panel.focusWidget(), ui.Amount());
}

TEST_F(AssetPanelTest, PastedCommasAreIgnoredAndLongMemosCut) {
    ui.PickDate(2026, 4, 3);
    // setText goes past the filter on typed keys, as pasted text might, so the commas are still
    // there when the amount is read.
    ui.Amount()->setText(QStringLiteral("3,250,000"));
    ui.Memo()->setPlainText(QString(70, u'あ'));
    ui.Click(ui.Register());
    ASSERT_EQ(Assets().size(), 1u);
    // Of the 70 characters 63 are kept. The memo is shortened without a message, and the entry is
    // not refused.
    EXPECT_EQ(Assets()[0], Asset(2026, 4, 3, 3250000, std::u16string(63, u'あ')));
}

TEST_F(AssetPanelTest, RejectedAmountsChangeNothing) {
    Seed({Asset(2026, 4, 1, 100)});
    // Covers an empty field, zero in two forms, commas without a digit, a negative amount and
    // full-width digits. The last are turned into ASCII when typed, but not when they are put into
    // the field directly.
    for (const QString& amount : {QString(), QStringLiteral("0"), QStringLiteral("000"), QStringLiteral(",,"),
                                  QStringLiteral("-5"), QStringLiteral("１２")}) {
        // Drops the previous round's message, so that the count of 1 below is for this amount
        // alone.
        Dialogs().Clear();
        ui.Amount()->setText(amount);
        ui.Memo()->setPlainText(QStringLiteral("残す"));
        ui.Click(ui.Register());
        ASSERT_EQ(Messages().size(), 1u) << amount.toStdString();
        ExpectMessage(Messages()[0], Caption, QStringLiteral("金額を正しく入力してください。"),
                      MessageIcon::Warning, MessageButtons::Ok);
        EXPECT_EQ(Assets().size(), 1u);
        // The rejected input has to stay as it was, so that the user can correct it.
        EXPECT_EQ(ui.Amount()->text(), amount);
        EXPECT_EQ(ui.Memo()->toPlainText(), QStringLiteral("残す"));
    }
    // A rejected entry changes no data, so the other views are not told anything.
    EXPECT_EQ(env.recentRefreshes, 0);
}

TEST_F(AssetPanelTest, EditLoadFillsTheFormWithoutAsking) {
    Seed({Asset(2026, 4, 10, 3300000, u"メモ\n二行目"), Asset(2026, 3, 31, -5000)});
    // An amount already typed is simply overwritten by the load, without a question.
    ui.TypeAmount(QStringLiteral("999"));
    ui.ClickCell(0, 4);
    EXPECT_TRUE(Messages().empty());
    ExpectEditing(0);
    EXPECT_EQ(ui.DateText(), QStringLiteral("2026/04/10"));
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("3300000"));
    EXPECT_EQ(ui.Memo()->toPlainText(), QStringLiteral("メモ\n二行目"));
    // Another row simply replaces it; the last row is the oldest record.
    ui.ClickCell(1, 4);
    ExpectEditing(1);
    EXPECT_EQ(ui.DateText(), QStringLiteral("2026/03/31"));
    // A stored negative amount is loaded with its sign, although the form would refuse to register
    // such a value.
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("-5000"));
    EXPECT_TRUE(ui.Memo()->toPlainText().isEmpty());
}

// A stored date the picker cannot show (an old data file can hold any numbers) leaves the picked
// date as it was, instead of a clamped one; the update then asks about, and stores, the date the
// picker shows.
struct PickerDateCase {
    // One stored date and whether the picker can show it. The name also becomes part of the test's
    // name.
    const char* name;
    int year, month, day;
    bool shown;
};

// GoogleTest finds this function through the argument's namespace and uses it in failure messages.
// Without it the struct would be printed as raw bytes.
void PrintTo(const PickerDateCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the panel fixture with a parameter, so each date gets a fresh panel and a test of its own.
class AssetPanelDateTest : public AssetPanelTest, public ::testing::WithParamInterface<PickerDateCase> {};

TEST_P(AssetPanelDateTest, EditLoadShowsOnlyADateThePickerCanShow) {
    const PickerDateCase& c = GetParam();
    Seed({Asset(c.year, c.month, c.day, 3300000, u"古い")});
    // A date that none of the cases uses, so that a date left alone can be told from a loaded or
    // clamped one.
    ui.PickDate(2020, 5, 6);
    ui.ClickCell(0, 4);
    ExpectEditing(0);
    // For February 31, 2025 the picker stays at 2020/05/06, and the update stores that date.
    // Amount and memo come from the old record in either case.
    const AssetRecord expected = c.shown ? Asset(c.year, c.month, c.day, 3300000, u"古い")
                                         : Asset(2020, 5, 6, 3300000, u"古い");
    const QString dateText =
        QString::asprintf("%04d/%02d/%02d", expected.year, expected.month, expected.day);
    EXPECT_EQ(ui.DateText(), dateText);
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("3300000"));

    // Nothing was edited in between, so the only thing that can change the record is the date the
    // picker could not show.
    ui.Click(ui.Register());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, dateText + QStringLiteral(" のデータを更新しますか？"));
    EXPECT_EQ(Assets(), std::vector<AssetRecord>{expected});
}

// The picker covers 1601/01/01 to 9999/12/31, and the cases step just outside at both ends. The
// others are days no calendar has, with 2023 and 2024 telling a common year from a leap year. The
// lambda at the end names the tests, so the names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Edges, AssetPanelDateTest,
    ::testing::Values(PickerDateCase{"DayBeforeTheFirst", 1600, 12, 31, false},
                      PickerDateCase{"FirstDay", 1601, 1, 1, true},
                      PickerDateCase{"LastDay", 9999, 12, 31, true},
                      PickerDateCase{"DayAfterTheLast", 10000, 1, 1, false},
                      PickerDateCase{"FarPast", 1500, 6, 15, false},
                      PickerDateCase{"NegativeYear", -1, 1, 1, false},
                      PickerDateCase{"February31", 2025, 2, 31, false},
                      PickerDateCase{"February29OfACommonYear", 2023, 2, 29, false},
                      PickerDateCase{"February29OfALeapYear", 2024, 2, 29, true},
                      PickerDateCase{"Month13", 2025, 13, 1, false},
                      PickerDateCase{"Month0", 2025, 0, 10, false},
                      PickerDateCase{"Day0", 2025, 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetPanelTest, UpdateToAnOlderDateMovesTheRecordDown) {
    Seed({Asset(2026, 4, 10, 3300000), Asset(2026, 4, 3, 3250000), Asset(2026, 3, 1, 3000000)});
    ui.ClickCell(0, 4);
    // This lies between the other two dates, so the first row has to move to the middle.
    ui.PickDate(2026, 3, 2);
    // Takes out the loaded 3300000, so that the field holds just what is typed next.
    ui.Amount()->clear();
    ui.TypeAmount(QStringLiteral("3100000"));
    ui.Click(ui.Register());

    ASSERT_EQ(Messages().size(), 1u);
    ExpectMessage(Messages()[0], QStringLiteral("確認"),
                  QStringLiteral("2026/03/02 のデータを更新しますか？"), MessageIcon::Question,
                  MessageButtons::OkCancel);
    const std::vector<AssetRecord> expected{Asset(2026, 4, 3, 3250000), Asset(2026, 3, 2, 3100000),
                                            Asset(2026, 3, 1, 3000000)};
    EXPECT_EQ(Assets(), expected);
    EXPECT_EQ(env.StoredAssets(), expected);
    EXPECT_EQ(Column(0), (QStringList{QStringLiteral("2026/04/03"), QStringLiteral("2026/03/02"),
                                      QStringLiteral("2026/03/01")}));
    // The changes are worked out again for the new neighbours: 3,250,000 − 3,100,000 = 150,000 and
    // 3,100,000 − 3,000,000 = 100,000.
    EXPECT_EQ(Column(2), (QStringList{QStringLiteral("▲ +￥150,000"), QStringLiteral("▲ +￥100,000"),
                                      QStringLiteral("−（初回）")}));
    EXPECT_EQ(env.recentRefreshes, 1);
    EXPECT_EQ(env.graphRefreshes, 1);
    // The form is back to new entry and keeps the date just saved.
    ExpectNewEntryMode();
    EXPECT_TRUE(ui.Amount()->text().isEmpty());
    // A new registration sets the date back to today, but an update leaves it where it was.
    EXPECT_EQ(ui.DateText(), QStringLiteral("2026/03/02"));
}

TEST_F(AssetPanelTest, UpdateOnTheSameDateMovesFirstAmongItsDate) {
    Seed({Asset(2026, 4, 3, 1), Asset(2026, 4, 3, 2), Asset(2026, 4, 3, 3)});
    // Nothing in the form is changed, and yet the record moves from last to first. An update
    // places its record just as a registration does, ahead of the others of that date.
    ui.ClickCell(2, 4);
    ui.Click(ui.Register());
    EXPECT_EQ(Assets(),
              (std::vector<AssetRecord>{Asset(2026, 4, 3, 3), Asset(2026, 4, 3, 1), Asset(2026, 4, 3, 2)}));
}

TEST_F(AssetPanelTest, DeletingAboveTheEditedRowKeepsTheEdit) {
    Seed({Asset(2026, 4, 5, 5), Asset(2026, 4, 4, 4), Asset(2026, 4, 3, 3), Asset(2026, 4, 2, 2)});
    ui.ClickCell(2, 4);
    // The row above goes, so the record being edited moves from index 2 to 1. If the index stayed
    // at 2, the update would hit the 04/02 record.
    ui.ClickCell(0, 5);
    ASSERT_EQ(Messages().size(), 1u);
    ExpectMessage(Messages()[0], QStringLiteral("削除確認"),
                  QStringLiteral("2026/04/05 のデータを削除しますか？"), MessageIcon::Warning,
                  MessageButtons::YesNo);
    ExpectEditing(1);
    // The form still holds the amount of 04/03, which shows that the index follows the record and
    // not the position.
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("3"));
    EXPECT_EQ(env.StoredAssets().size(), 3u);
    EXPECT_EQ(env.recentRefreshes, 1);
    EXPECT_EQ(env.graphRefreshes, 1);
    // A row below does not move it; the update then replaces the same record.
    ui.ClickCell(2, 5);
    ExpectEditing(1);
    ui.Amount()->setText(QStringLiteral("33"));
    ui.Click(ui.Register());
    EXPECT_EQ(Assets(), (std::vector<AssetRecord>{Asset(2026, 4, 4, 4), Asset(2026, 4, 3, 33)}));
}

TEST_F(AssetPanelTest, DeletingTheEditedRowEndsTheEdit) {
    Seed({Asset(2026, 4, 5, 5, u"x"), Asset(2026, 4, 4, 4)});
    ui.ClickCell(0, 4);
    // Deleting the record in the form must end the edit, because its index would then point at the
    // record that moved up.
    ui.ClickCell(0, 5);
    EXPECT_EQ(Assets(), (std::vector<AssetRecord>{Asset(2026, 4, 4, 4)}));
    ExpectNewEntryMode();
    EXPECT_TRUE(ui.Amount()->text().isEmpty());
    EXPECT_TRUE(ui.Memo()->toPlainText().isEmpty());
    EXPECT_EQ(ui.DateText(), QStringLiteral("2026/04/05"));
}

TEST_F(AssetPanelTest, DeclinedConfirmationsChangeNothing) {
    const std::vector<AssetRecord> before{Asset(2026, 4, 5, 5), Asset(2026, 4, 4, 4)};
    Seed(before);

    // Each refusal is queued just before the step that asks. The three steps are a registration,
    // an update and a deletion.
    Dialogs().QueueAnswer(MessageAnswer::Cancel);
    ui.Enter(2026, 4, 6, QStringLiteral("6"), QStringLiteral("新"));
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("6"));
    EXPECT_EQ(ui.Memo()->toPlainText(), QStringLiteral("新"));
    EXPECT_EQ(ui.DateText(), QStringLiteral("2026/04/06"));

    ui.ClickCell(1, 4);
    ui.Amount()->setText(QStringLiteral("44"));
    Dialogs().QueueAnswer(MessageAnswer::Cancel);
    ui.Click(ui.Register());
    // Refusing the update keeps the form in editing mode with the changed amount, so the user can
    // go on from there.
    ExpectEditing(1);
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("44"));

    Dialogs().QueueAnswer(MessageAnswer::No);
    ui.ClickCell(0, 5);
    ExpectEditing(1);

    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_EQ(Assets(), before);
    // The file is checked as well as the ledger, because a save before the answer would show only
    // there.
    EXPECT_EQ(env.StoredAssets(), before);
    EXPECT_EQ(env.recentRefreshes, 0);
    EXPECT_EQ(env.graphRefreshes, 0);
}

TEST_F(AssetPanelTest, CancelEndsTheEditAndKeepsTheDate) {
    Seed({Asset(2026, 4, 5, 5, u"x")});
    ui.ClickCell(0, 4);
    ui.Click(ui.Cancel());
    ExpectNewEntryMode();
    EXPECT_TRUE(ui.Amount()->text().isEmpty());
    EXPECT_TRUE(ui.Memo()->toPlainText().isEmpty());
    // Cancelling clears the amount and memo, but the picker stays on the loaded date and does not
    // return to today.
    EXPECT_EQ(ui.DateText(), QStringLiteral("2026/04/05"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(AssetPanelTest, OnlyTheActionCellsOfRowsAct) {
    Seed({Asset(2026, 4, 5, 5), Asset(2026, 4, 4, 4)});
    // Columns 0 to 3 hold data, 4 and 5 the actions. The space below the last row is tried as
    // well, where a click belongs to no record.
    for (int column = 0; column < 4; ++column) {
        ui.ClickCell(0, column);
        ui.ClickCell(1, column);
    }
    ui.ClickBelowRows();
    EXPECT_TRUE(Messages().empty());
    ExpectNewEntryMode();
    EXPECT_EQ(Assets().size(), 2u);
}

TEST_F(AssetPanelTest, ListShowsTextsAndColours) {
    Seed({Asset(2026, 4, 10, 3335000, u"賞与"), Asset(2026, 4, 3, 3250000), Asset(2026, 3, 31, 3335000),
          Asset(2026, 3, 1, 3335000), Asset(2025, 12, 31, -123456)});
    EXPECT_EQ(Column(1), (QStringList{QStringLiteral("￥3,335,000"), QStringLiteral("￥3,250,000"),
                                      QStringLiteral("￥3,335,000"), QStringLiteral("￥3,335,000"),
                                      QStringLiteral("￥-123,456")}));
    // The fourth change crosses zero: 3,335,000 − (−123,456) = 3,458,456.
    EXPECT_EQ(Column(2),
              (QStringList{QStringLiteral("▲ +￥85,000"), QStringLiteral("▼ −￥85,000"), QStringLiteral("±0"),
                           QStringLiteral("▲ +￥3,458,456"), QStringLiteral("−（初回）")}));
    EXPECT_EQ(Column(4), QStringList(5, QStringLiteral("編集")));
    EXPECT_EQ(Column(5), QStringList(5, QStringLiteral("削除")));

    // What the list paints: rises green, falls red, everything else in the list's own colour.
    const QList<RecordedText> texts = RecordTexts(*ui.List());
    // Gives an invalid colour when the text is not painted at all. As normal is checked to be
    // valid, a missing text cannot pass for one in the list's own colour.
    const auto colourOf = [&texts](const QString& text) {
        const QList<RecordedText> found = FindTexts(texts, text);
        return found.isEmpty() ? QColor() : found.front().color;
    };
    // The date is never coloured by a change, so it serves as the sample of the list's own colour.
    const QColor normal = colourOf(QStringLiteral("2026/04/10"));
    ASSERT_TRUE(normal.isValid());
    EXPECT_EQ(colourOf(QStringLiteral("▲ +￥85,000")), QColor(42, 122, 42));
    EXPECT_EQ(colourOf(QStringLiteral("▼ −￥85,000")), QColor(170, 0, 0));
    EXPECT_EQ(colourOf(QStringLiteral("±0")), normal);
    EXPECT_EQ(colourOf(QStringLiteral("−（初回）")), normal);
    EXPECT_EQ(colourOf(QStringLiteral("￥-123,456")), normal);
    EXPECT_EQ(colourOf(QStringLiteral("賞与")), normal);
}

TEST_F(AssetPanelTest, RefreshFollowsAListChangedElsewhere) {
    Seed({Asset(2026, 4, 5, 5)});
    // The panel is not told by the change itself. The rows go once it is refreshed, while the
    // headings stay.
    Assets().clear();
    panel.RefreshAssetList();
    EXPECT_EQ(ui.Rows(), 0);
    EXPECT_EQ(ui.List()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("日付"));
}

// A save that fails is told, and the change stays where the user sees it: the next save that
// succeeds writes it.
TEST_F(AssetPanelTest, FailedSavesAreToldAndTheChangesKept) {
    Seed({Asset(2026, 4, 5, 5), Asset(2026, 4, 4, 4)});
    // Closed only after Seed has saved, so the file holds the two old records and each save from
    // here on fails.
    CloseDatabase(env.pc.store.db);
    // Looks at the last message, since the confirmation may come before it, and then clears them
    // all so that the next step cannot pass on this one's error.
    const auto expectFailureTold = [this] {
        ASSERT_FALSE(Messages().empty());
        ExpectMessage(Messages().back(), Caption, SaveFailureText(), MessageIcon::Error, MessageButtons::Ok);
        EXPECT_TRUE(SaveFailureText().startsWith(
            QStringLiteral("変更をデータベースファイルに保存できませんでした。")));
        Dialogs().Clear();
    };

    ui.Enter(2026, 4, 6, QStringLiteral("6"));
    expectFailureTold();
    // The new 04/06 record has pushed the others down: row 1 is now 04/05, whose amount becomes
    // 55, and row 2 is 04/04, which is deleted below.
    ui.ClickCell(1, 4);
    ui.Amount()->setText(QStringLiteral("55"));
    ui.Click(ui.Register());
    expectFailureTold();
    ui.ClickCell(2, 5);
    expectFailureTold();

    const std::vector<AssetRecord> expected{Asset(2026, 4, 6, 6), Asset(2026, 4, 5, 55)};
    EXPECT_EQ(Assets(), expected);
    EXPECT_EQ(ui.Rows(), 2);
    // The views are told of all three changes even though none was saved, because they show the
    // ledger and not the file.
    EXPECT_EQ(env.recentRefreshes, 3);

    // The file is back: the next change writes all of it.
    ASSERT_TRUE(OpenDatabase(env.pc.store.db, env.DatabaseFile()));
    // A single registration, yet the file must also receive the two earlier changes and the
    // deletion that were waiting.
    ui.Enter(2026, 4, 7, QStringLiteral("7"));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(env.StoredAssets(),
              (std::vector<AssetRecord>{Asset(2026, 4, 7, 7), Asset(2026, 4, 6, 6), Asset(2026, 4, 5, 55)}));
}

// Another program has rewritten the row of a listed record: a delete of that record touches no
// row, says why, and the list shows the file as it is.
TEST_F(AssetPanelTest, AChangeWhoseRowWasRewrittenIsToldAndTheListReadAgain) {
    Seed({Asset(2026, 4, 5, 5), Asset(2026, 4, 4, 4)});
    {
        // The inner braces end the second connection before the panel deletes, so the two do not
        // overlap.
        storetest::OtherConnection other(std::filesystem::path(env.DatabaseFile()));
        // The stored row now says 999 while the ledger still says 4, so the record the panel knows
        // is no longer in the file.
        other.Exec("UPDATE assets SET amount=999 WHERE amount=4;");
    }
    ui.ClickCell(1, 5);
    ASSERT_FALSE(Messages().empty());
    ExpectMessage(Messages().back(), Caption, SaveDroppedText(), MessageIcon::Error, MessageButtons::Ok);
    EXPECT_EQ(SaveDroppedText(), QStringLiteral("変更をデータベースファイルに保存できませんでした。\n"
                                                "この記録はほかのプログラムによって書き換えられていたため、"
                                                "変更は取り消し、一覧をデータベースファイルから読み直しました。"));
    // Unlike after a failed save, the ledger gives way here: the deletion is dropped and the
    // record is back with the other program's amount.
    const std::vector<AssetRecord> expected{Asset(2026, 4, 5, 5), Asset(2026, 4, 4, 999)};
    EXPECT_EQ(Assets(), expected);
    EXPECT_EQ(env.StoredAssets(), expected);
    EXPECT_EQ(ui.Rows(), 2);
}

// An update replaces only the record that was loaded into the form, even when the list changed
// under the form without the form being told.
TEST_F(AssetPanelTest, UpdateNeverReplacesAnotherRecord) {
    Seed({Asset(2026, 4, 5, 5), Asset(2026, 4, 4, 4), Asset(2026, 4, 3, 3)});
    ui.ClickCell(1, 4);
    // Index 1 now holds the 04/03 record while the form was filled from 04/04. An update that
    // trusted the index alone would overwrite the wrong one.
    Assets().erase(Assets().begin());
    panel.RefreshAssetList();
    ui.Amount()->setText(QStringLiteral("44"));
    ui.Click(ui.Register());

    // The only message is the warning, so the record is looked for before the user is asked to
    // confirm anything.
    ASSERT_EQ(Messages().size(), 1u);
    ExpectMessage(Messages()[0], Caption,
                  QStringLiteral("編集していたデータが一覧に見つからないため、更新できませんでした。\n"
                                 "入力した内容は新規入力として残っています。"),
                  MessageIcon::Warning, MessageButtons::Ok);
    EXPECT_EQ(Assets(), (std::vector<AssetRecord>{Asset(2026, 4, 4, 4), Asset(2026, 4, 3, 3)}));
    ExpectNewEntryMode();
    // What was typed is kept, now as a new entry, so the user can still register it.
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("44"));
    // The list emptied under an edit: nothing at the index at all.
    ui.ClickCell(1, 4);
    Assets().clear();
    panel.RefreshAssetList();
    Dialogs().Clear();
    ui.Click(ui.Register());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(Assets().empty());
}

// Dialogs that let something else change the list while a confirmation is open.
class InterruptingDialogs : public FakeDialogs {
public:
    // Run once, at the next question with the caption 確認, which registrations and updates use and
    // deletions do not.
    std::function<void()> whileAsking;
    MessageAnswer Message(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override {
        if (whileAsking && caption == QStringLiteral("確認")) {
            // The member is emptied before its function runs, so a further question cannot start
            // it again. It runs before the answer is given, which puts the change between the
            // question and the update.
            std::exchange(whileAsking, nullptr)();
        }
        return FakeDialogs::Message(owner, caption, text, icon, buttons);
    }
};

// Builds the panel by hand, because these dialogs have to be in its context from the start.
TEST(AssetPanelUpdateGuard, AListChangedWhileAskingIsNotTouched) {
    EntryPanelEnvironment env;
    InterruptingDialogs dialogs;
    AppContext context{env.pc.store, dialogs, env.pc.clock, CreateFonts(), {}};
    AssetPanel panel(context, nullptr);
    panel.resize(860, 680);
    panel.LayoutChildren();
    panel.show();
    EntryPanelDriver ui(panel);
    std::vector<AssetRecord>& assets = env.pc.store.ledger.AssetList;
    // Set in the ledger without being saved, as this test looks only at the list in memory and at
    // the form.
    assets = {Asset(2026, 4, 5, 5), Asset(2026, 4, 4, 4)};
    panel.RefreshAssetList();

    ui.ClickCell(1, 4);
    // Removes 04/04, the record being edited, after the first lookup has found it and the question
    // is already open.
    dialogs.whileAsking = [&] { assets.pop_back(); };
    ui.Amount()->setText(QStringLiteral("44"));
    ui.Click(ui.Register());

    // The question and then the warning: the record has to be looked up a second time after the
    // answer. Without that, the update would write to index 1 of a list with a single record.
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[1].icon, MessageIcon::Warning);
    EXPECT_EQ(assets, (std::vector<AssetRecord>{Asset(2026, 4, 5, 5)}));
    EXPECT_EQ(panel.EditIndex(), -1);
    EXPECT_EQ(ui.Amount()->text(), QStringLiteral("44"));
}

} // namespace

} // namespace kinvarlet
