// A reset or a restore ends an edit in progress in the entry panels: the form that was about to
// update a record goes back to new-entry mode, so it cannot act on a record that is gone. The other
// form, in new-entry mode, keeps what the user typed there.
#include "SettingsTestSupport.h"

#include "app/MainWindow.h"
#include "app/Navigation.h"
#include "panels/assets/AssetPanel.h"
#include "panels/incomes/IncomePanel.h"
#include "store/Backup.h"
#include "support/EntryPanelDriver.h"
#include "ui/OwnerButton.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kinvarlet {

namespace {

using namespace settingstest;

struct EditCase {
    const char* name;
    int panel;              // the entry panel where the edit is in progress
    bool restoreFromBackup; // else a reset
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class EditEndedTest : public ::testing::TestWithParam<EditCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        app.Window().show();
    }
    EntryPanel& Entry() {
        if (GetParam().panel == PanelAssetInput) {
            return *app.Window().Assets();
        }
        return *app.Window().Incomes();
    }
    int OtherPanel() { return GetParam().panel == PanelAssetInput ? PanelIncomeInput : PanelAssetInput; }
    EntryPanel& Other() {
        if (GetParam().panel == PanelAssetInput) {
            return *app.Window().Incomes();
        }
        return *app.Window().Assets();
    }
    int EditIndex() {
        return GetParam().panel == PanelAssetInput ? app.Window().Assets()->EditIndex()
                                                   : app.Window().Incomes()->EditIndex();
    }
    size_t ListSize() {
        return GetParam().panel == PanelAssetInput ? app.Store().ledger.AssetList.size()
                                                   : app.Store().ledger.IncomeList.size();
    }
    TestApp app;
};

TEST_P(EditEndedTest, FormIsBackInNewEntryMode) {
    const EditCase& c = GetParam();
    const auto backup = app.appData.Root() / "backup.db";
    if (c.restoreFromBackup) {
        ASSERT_TRUE(BackupData(app.Store(), storetest::U16(backup)));
    }
    app.Window().ShowPanel(c.panel);
    EntryPanelDriver ui(Entry());
    ui.ClickCell(1, 4); // 編集 on the second row
    ASSERT_EQ(EditIndex(), 1);
    ASSERT_EQ(ui.Register()->text(), u"更新する"_s);
    app.Window().ShowPanel(OtherPanel());
    EntryPanelDriver other(Other());
    other.PickDate(2026, 6, 7);
    other.TypeAmount(u"4321"_s);
    other.TypeMemo(u"下書き"_s);
    if (other.Category()) {
        other.PickCategory(1);
    }

    app.Window().ShowPanel(PanelSettings);
    SettingsPanel& settings = *app.Window().Settings();
    if (c.restoreFromBackup) {
        app.dialogs.QueueFileName(QPath(backup));
        app.dialogs.QueueAnswer(MessageAnswer::Yes);
        settings.Buttons().restore->click();
    } else {
        app.dialogs.QueueAnswer(MessageAnswer::Yes);
        settings.Buttons().reset->click();
    }
    ASSERT_EQ(app.dialogs.Messages().size(), 2u);
    ASSERT_EQ(app.dialogs.Messages()[1].icon, MessageIcon::Information)
        << app.dialogs.Messages()[1].text.toStdString();

    EXPECT_EQ(EditIndex(), -1);
    EXPECT_EQ(ui.Register()->text(), u"登録する"_s);
    EXPECT_FALSE(ui.Cancel()->isVisibleTo(&Entry()));
    EXPECT_TRUE(ui.Amount()->text().isEmpty());
    EXPECT_TRUE(ui.Memo()->toPlainText().isEmpty());
    EXPECT_EQ(Other().EditIndex(), -1);
    EXPECT_EQ(other.DateText(), u"2026/06/07"_s);
    EXPECT_EQ(other.Amount()->text(), u"4321"_s);
    EXPECT_EQ(other.Memo()->toPlainText(), u"下書き"_s);
    if (other.Category()) {
        EXPECT_EQ(other.Category()->currentIndex(), 1);
    }
    EXPECT_EQ(static_cast<size_t>(ui.Rows()), ListSize()) << "the list shows the lists as they are now";

    // What the user types next is a new record, not an update of the one that was being edited.
    app.Window().ShowPanel(c.panel);
    const size_t before = ListSize();
    app.dialogs.Clear();
    ui.Enter(2026, 5, 1, u"1234567"_s);
    EXPECT_EQ(ListSize(), before + 1);
    ASSERT_FALSE(app.dialogs.Messages().empty());
    EXPECT_EQ(app.dialogs.Messages()[0].text.left(10), u"2026/05/01"_s);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditEndedTest,
                         ::testing::Values(EditCase{"AssetEditEndedByAReset", PanelAssetInput, false},
                                           EditCase{"IncomeEditEndedByAReset", PanelIncomeInput, false},
                                           EditCase{"AssetEditEndedByARestore", PanelAssetInput, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace kinvarlet
