// Ctrl+Z takes back the last change of the records wherever it was made, Ctrl+Y and Ctrl+Shift+Z
// make it again; each step is one row written, so after every step the file holds exactly the
// lists, in their order, and a record taken back returns to its place among its date.
#include "app/MainWindow.h"
#include "app/Navigation.h"
#include "panels/assets/AssetPanel.h"
#include "panels/incomes/IncomePanel.h"
#include "panels/settings/SettingsPanel.h"
#include "store/Backup.h"
#include "store/OpenStore.h"
#include "support/EntryPanelDriver.h"
#include "support/TestApp.h"
#include "ui/OwnerButton.h"
#include "ui/SaveReport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

template <typename Record> std::vector<int64_t> RowIds(const std::vector<Record>& list) {
    std::vector<int64_t> ids;
    for (const Record& r : list) {
        ids.push_back(r.rowId);
    }
    return ids;
}

// The whole program, shown and active so that its keys work; the helpers are public for the case
// tables.
class RecordHistoryTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(app.ShowActive());
    }

    MainWindow& Window() { return app.Window(); }
    Ledger& Lists() { return app.Store().ledger; }
    RecordHistory& History() { return app.Context().history; }
    std::filesystem::path File() { return Utf16ToUtf8(app.Store().paths.DatabasePath); }
    EntryPanelDriver Assets() {
        Window().ShowPanel(PanelAssetInput);
        return EntryPanelDriver(*Window().Assets());
    }
    EntryPanelDriver Incomes() {
        Window().ShowPanel(PanelIncomeInput);
        return EntryPanelDriver(*Window().Incomes());
    }
    // Edits row `row` of a panel's list: 編集, then the new date and amount, then 更新する.
    static void Edit(EntryPanelDriver ui, int row, QDate date, const QString& amount) {
        ui.ClickCell(row, 4);
        ui.PickDate(date.year(), date.month(), date.day());
        ui.Amount()->setText(amount);
        ui.Click(ui.Register());
    }

    // The file read back as the next start reads it holds exactly the lists, row ids included,
    // nothing waits to be written, and both history lists show every record.
    void ExpectFileHoldsTheLists() {
        EXPECT_FALSE(AssetsPending(app.Store()));
        EXPECT_FALSE(IncomesPending(app.Store()));
        const storetest::FileLists stored = storetest::ReadLists(File());
        ASSERT_TRUE(stored.ok);
        EXPECT_EQ(stored.assets, Lists().AssetList);
        EXPECT_EQ(stored.incomes, Lists().IncomeList);
        EXPECT_EQ(RowIds(stored.assets), RowIds(Lists().AssetList));
        EXPECT_EQ(RowIds(stored.incomes), RowIds(Lists().IncomeList));
        EXPECT_EQ(static_cast<size_t>(EntryPanelDriver(*Window().Assets()).Rows()), Lists().AssetList.size());
        EXPECT_EQ(static_cast<size_t>(EntryPanelDriver(*Window().Incomes()).Rows()), Lists().IncomeList.size());
    }
    void ExpectLists(const Ledger& expected) {
        EXPECT_EQ(Lists().AssetList, expected.AssetList);
        EXPECT_EQ(Lists().IncomeList, expected.IncomeList);
    }
    // A key as the window system delivers it: to the widget with the focus, Ctrl and a letter
    // carrying its control character (Ctrl+Z: U+001A).
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key - Qt::Key_A + 1)) : QString();
        QTest::sendKeyEvent(QTest::Click, focus, key, text, modifiers);
    }
    void PressUndo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    void PressRedo() { Press(Qt::Key_Y, Qt::ControlModifier); }
    // The row a list shows selected, -1 for none.
    static int SelectedRow(EntryPanelDriver& ui) {
        const QModelIndexList rows = ui.List()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().row() : -1;
    }

protected:
    TestApp app;

public:
    FakeDialogs& Dialogs() { return app.dialogs; }
    DataStore& Store() { return app.Store(); }
};

struct SequenceCase {
    const char* name;
    std::vector<std::function<void(RecordHistoryTest&)>> changes;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangeSequenceTest : public RecordHistoryTest, public ::testing::WithParamInterface<SequenceCase> {};

// After every change, every step back to the start and every step forward to that change again:
// the lists are each time as they were at that point (records, order, order within a date), and
// the file holds them. Back at the start, every record has the row id it started with.
TEST_P(ChangeSequenceTest, EveryStepLeavesTheFileEqualToTheLists) {
    std::vector<Ledger> states{Lists()};
    const Ledger start = Lists();
    for (size_t n = 0; n < GetParam().changes.size(); ++n) {
        SCOPED_TRACE("after change " + std::to_string(n + 1));
        GetParam().changes[n](*this);
        states.push_back(Lists());
        ASSERT_NE(states[n + 1].AssetList == states[n].AssetList && states[n + 1].IncomeList == states[n].IncomeList,
                  true)
            << "the change changed nothing";
        ExpectFileHoldsTheLists();
        for (size_t back = n + 1; back-- > 0;) {
            SCOPED_TRACE("undone to " + std::to_string(back));
            ASSERT_TRUE(History().CanUndo());
            History().Undo();
            ExpectLists(states[back]);
            ExpectFileHoldsTheLists();
        }
        EXPECT_FALSE(History().CanUndo());
        EXPECT_EQ(RowIds(Lists().AssetList), RowIds(start.AssetList));
        EXPECT_EQ(RowIds(Lists().IncomeList), RowIds(start.IncomeList));
        for (size_t forward = 1; forward <= n + 1; ++forward) {
            SCOPED_TRACE("made again to " + std::to_string(forward));
            ASSERT_TRUE(History().CanRedo());
            History().Redo();
            ExpectLists(states[forward]);
            ExpectFileHoldsTheLists();
        }
        EXPECT_FALSE(History().CanRedo());
    }
    // Each confirmation was answered with its default; no save failed.
    for (const MessageCall& m : app.dialogs.Messages()) {
        EXPECT_NE(m.icon, MessageIcon::Error) << m.text.toStdString();
    }
}

// The first run starts with the incomes 4/25, 4/5, 3/25, 2/25 (250000, 70000, 250000, 250000) and
// the snapshots 4/3, 2/15, 1/10, 2025/10/2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeSequenceTest,
    ::testing::Values(
        SequenceCase{"IncomesOfOneDate",
                     {[](RecordHistoryTest& t) { t.Incomes().Enter(2026, 4, 25, u"1"_s); },
                      [](RecordHistoryTest& t) { t.Incomes().Enter(2026, 4, 25, u"2"_s); },
                      // the last of the date: moved in front of it
                      [](RecordHistoryTest& t) {
                          RecordHistoryTest::Edit(t.Incomes(), 2, QDate(2026, 4, 25), u"3"_s);
                      },
                      // the middle of the date
                      [](RecordHistoryTest& t) { t.Incomes().ClickCell(1, 5); },
                      [](RecordHistoryTest& t) { t.Incomes().ClickCell(0, 5); }}},
        SequenceCase{"BothPanelsInTurn",
                     {[](RecordHistoryTest& t) { t.Assets().Enter(2026, 2, 15, u"10"_s); },
                      [](RecordHistoryTest& t) { t.Incomes().ClickCell(2, 5); },
                      // a snapshot onto the date of two others
                      [](RecordHistoryTest& t) {
                          RecordHistoryTest::Edit(t.Assets(), 4, QDate(2026, 2, 15), u"11"_s);
                      },
                      // off its shared date, to the oldest end
                      [](RecordHistoryTest& t) {
                          RecordHistoryTest::Edit(t.Assets(), 1, QDate(2020, 1, 1), u"12"_s);
                      },
                      [](RecordHistoryTest& t) { t.Incomes().Enter(2026, 4, 5, u"13"_s); },
                      [](RecordHistoryTest& t) { t.Assets().ClickCell(0, 5); }}},
        SequenceCase{"OneRecordChangedTwiceThenDeleted",
                     {[](RecordHistoryTest& t) {
                          RecordHistoryTest::Edit(t.Incomes(), 1, QDate(2026, 3, 25), u"20"_s);
                      },
                      [](RecordHistoryTest& t) {
                          RecordHistoryTest::Edit(t.Incomes(), 1, QDate(2026, 3, 25), u"21"_s);
                      },
                      [](RecordHistoryTest& t) { t.Incomes().ClickCell(1, 5); }}}),
    [](const auto& info) { return std::string(info.param.name); });

// A step whose save fails is made in the lists all the same, told as any failed save, and waits
// to be written; it can be taken back again, and the next save writes what waits, in its place.
TEST_F(RecordHistoryTest, AStepWhoseSaveFailsIsToldKeptAndWrittenLater) {
    const Ledger start = Lists();
    Incomes().ClickCell(1, 5); // 4/5 70000 業務委託
    ExpectFileHoldsTheLists();
    app.dialogs.Clear();
    {
        storetest::OtherConnection other(File());
        other.Exec("BEGIN IMMEDIATE;");
        History().Undo();
        ASSERT_EQ(app.dialogs.Messages().size(), 1u);
        EXPECT_EQ(app.dialogs.Messages()[0].text, SaveFailureText());
        EXPECT_EQ(app.dialogs.Messages()[0].icon, MessageIcon::Error);
        EXPECT_EQ(app.dialogs.Messages()[0].owner, Window().Incomes());
        ExpectLists(start);
        EXPECT_TRUE(IncomesPending(app.Store()));
        // Taken back and made again while the file is still busy: both wait, in order.
        History().Redo();
        History().Undo();
        EXPECT_EQ(app.dialogs.Messages().size(), 3u);
        ExpectLists(start);
        other.Exec("COMMIT;");
    }
    EXPECT_EQ(storetest::ReadLists(File()).incomes.size(), start.IncomeList.size() - 1) << "nothing written yet";
    History().Redo();
    EXPECT_EQ(Lists().IncomeList.size(), start.IncomeList.size() - 1);
    ExpectFileHoldsTheLists();
    History().Undo();
    ExpectLists(start);
    ExpectFileHoldsTheLists();
    EXPECT_EQ(RowIds(Lists().IncomeList), RowIds(start.IncomeList)) << "the record came back under its row id";
}

// The history does not reach back past a reset, a restore or a move: their safety copy is the way
// back.
struct ClearingCase {
    const char* name;
    std::function<void(RecordHistoryTest&, SettingsPanel&, const std::filesystem::path& folder)> run;
};

void PrintTo(const ClearingCase& c, std::ostream* os) {
    *os << c.name;
}

class HistoryClearedTest : public RecordHistoryTest, public ::testing::WithParamInterface<ClearingCase> {};

TEST_P(HistoryClearedTest, NothingIsTakenBackPastIt) {
    const std::filesystem::path folder = app.appData.Root();
    Incomes().Enter(2026, 5, 1, u"5"_s);
    Incomes().ClickCell(0, 5);
    History().Undo(); // the registration stays, the delete can be made again
    ASSERT_TRUE(History().CanUndo());
    ASSERT_TRUE(History().CanRedo());
    Window().ShowPanel(PanelSettings);
    app.dialogs.Clear();
    GetParam().run(*this, *Window().Settings(), folder);
    EXPECT_EQ(History().Count(), 0);
    const Ledger after = Lists();
    Window().ShowPanel(PanelIncomeInput);
    PressUndo();
    PressRedo();
    ExpectLists(after);
    EXPECT_EQ(Window().CurrentPanel(), PanelIncomeInput);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, HistoryClearedTest,
    ::testing::Values(
        ClearingCase{"Reset",
                     [](RecordHistoryTest& t, SettingsPanel& settings, const std::filesystem::path&) {
                         t.Dialogs().QueueAnswer(MessageAnswer::Yes);
                         settings.Buttons().reset->click();
                         ASSERT_EQ(t.Dialogs().Messages().size(), 2u);
                         EXPECT_TRUE(t.Dialogs().Messages()[1].text.startsWith(u"データを削除しました。"_s));
                     }},
        ClearingCase{"Restore",
                     [](RecordHistoryTest& t, SettingsPanel& settings, const std::filesystem::path& folder) {
                         const std::filesystem::path backup = folder / "backup.db";
                         ASSERT_TRUE(BackupData(t.Store(), storetest::U16(backup)));
                         t.Dialogs().QueueFileName(QString::fromStdString(backup.string()));
                         t.Dialogs().QueueAnswer(MessageAnswer::Yes);
                         settings.Buttons().restore->click();
                         ASSERT_EQ(t.Dialogs().Messages().size(), 2u);
                         EXPECT_TRUE(t.Dialogs().Messages()[1].text.startsWith(u"復元が完了しました。"_s));
                     }},
        ClearingCase{"Move",
                     [](RecordHistoryTest& t, SettingsPanel& settings, const std::filesystem::path& folder) {
                         const std::filesystem::path moved = folder / "moved.db";
                         t.Dialogs().QueueFileName(QString::fromStdString(moved.string()));
                         settings.Buttons().change->click();
                         EXPECT_TRUE(t.Dialogs().Messages().empty()) << "a move that works tells nothing";
                         EXPECT_EQ(t.Store().paths.DatabasePath, storetest::U16(moved));
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// The keys: from any panel, the last change wherever it was made; its panel is shown with the
// affected row selected, and an edit in progress there ends first.
TEST_F(RecordHistoryTest, KeysTakeBackTheLastChangeWhereverItWasMade) {
    EntryPanelDriver assets = Assets();
    assets.Enter(2026, 4, 3, u"777"_s); // in front of the 4/3 snapshot
    ASSERT_EQ(Lists().AssetList[0].amount, 777);
    EntryPanelDriver incomes = Incomes();
    incomes.ClickCell(2, 4); // an edit begun, not sent
    ASSERT_EQ(Window().Incomes()->EditIndex(), 2);
    Edit(Assets(), 2, QDate(2026, 4, 3), u"778"_s); // the 2/15 snapshot, moved to the front
    ASSERT_EQ(Lists().AssetList[0].amount, 778);
    Window().ShowPanel(PanelIncomeInput);
    Window().Incomes()->FormFocusField()->setFocus();

    PressUndo();
    EXPECT_EQ(Window().CurrentPanel(), PanelAssetInput);
    EXPECT_EQ(Lists().AssetList[2].amount, 3165000) << "back in its place";
    EXPECT_EQ(SelectedRow(assets), 2);
    EXPECT_EQ(Window().Incomes()->EditIndex(), 2) << "the other panel's edit goes on";

    // In an edit the step ends it first.
    assets.ClickCell(1, 4);
    ASSERT_EQ(Window().Assets()->EditIndex(), 1);
    PressUndo(); // the registration: its row goes away, and nothing is selected in its place
    EXPECT_EQ(Window().Assets()->EditIndex(), -1);
    EXPECT_EQ(assets.Register()->text(), u"登録する"_s);
    EXPECT_EQ(Lists().AssetList[0].amount, 3250000);
    EXPECT_EQ(SelectedRow(assets), -1);
    EXPECT_FALSE(History().CanUndo());

    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Lists().AssetList[0].amount, 777);
    EXPECT_EQ(SelectedRow(assets), 0);
    PressRedo();
    EXPECT_EQ(Lists().AssetList[0].amount, 778);
    EXPECT_EQ(SelectedRow(assets), 0);
    ExpectFileHoldsTheLists();
}

// Ctrl+F opens the find bar of the entry panel shown; a step of the history clears the find, so
// that its row shows in the whole list.
TEST_F(RecordHistoryTest, CtrlFFindsAndAStepClearsTheFind) {
    EntryPanelDriver incomes = Incomes();
    incomes.Enter(2026, 5, 1, u"9"_s);
    Press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Window().Incomes()->FindOpen());
    auto* field = Window().Incomes()->findChild<QLineEdit*>(u"findField"_s);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), field);
    field->setText(u"2026/04"_s); // set, not typed: the field has no typing to take back
    EXPECT_EQ(incomes.Rows(), 2);
    PressUndo();
    EXPECT_FALSE(Window().Incomes()->FindOpen());
    EXPECT_EQ(incomes.Rows(), 4);
    EXPECT_EQ(Lists().IncomeList.size(), 4u);

    Assets();
    EXPECT_FALSE(Window().Assets()->FindOpen());
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(Window().Assets()->FindOpen());
}

// Typing of a field's own is taken back (or made again) first; once there is none, the keys reach
// the records.
TEST_F(RecordHistoryTest, AFieldWithTypingTakesTheKeysFirst) {
    EntryPanelDriver incomes = Incomes();
    incomes.Enter(2026, 5, 1, u"9"_s);
    ASSERT_EQ(Lists().IncomeList[0].amount, 9);
    ASSERT_EQ(QApplication::focusWidget(), incomes.Amount()) << "the form emptied forgets its typing";
    incomes.TypeAmount(u"12"_s);
    PressUndo();
    EXPECT_EQ(incomes.Amount()->text(), QString()) << "the typing went";
    EXPECT_EQ(Lists().IncomeList[0].amount, 9) << "the registration stays";
    PressUndo();
    EXPECT_EQ(Lists().IncomeList[0].amount, 250000) << "then the registration went";
    PressRedo();
    EXPECT_EQ(incomes.Amount()->text(), u"12"_s) << "the field's typing is made again first";
    EXPECT_EQ(Lists().IncomeList[0].amount, 250000);

    incomes.TypeMemo(u"メモ"_s);
    PressUndo();
    EXPECT_TRUE(incomes.Memo()->toPlainText().isEmpty());
    EXPECT_EQ(Lists().IncomeList[0].amount, 250000);
    incomes.List()->setFocus();
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Lists().IncomeList[0].amount, 9);
    ExpectFileHoldsTheLists();
}

} // namespace

} // namespace kinvarlet
