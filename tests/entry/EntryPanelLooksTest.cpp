// Both entry panels as they open: their controls in creation order with their ids, the form's
// looks and the history list's, from one table.
#include "panels/assets/AssetPanel.h"
#include "panels/incomes/IncomePanel.h"

#include "support/EntryPanelDriver.h"
#include "ui/OwnerButton.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace kinvarlet {

namespace {

using namespace Qt::StringLiterals;

// What one panel must show when it opens. The panel is built by make inside the test, since it
// needs the context of that test's environment; make is a plain function pointer, so the lambdas
// given for it cannot capture anything.
struct PanelLooksCase {
    const char* name;
    std::unique_ptr<EntryPanel> (*make)(AppContext& context);
    QString objectName;
    QStringList controlNames; // in creation order
    QStringList categories;   // none: the panel has no category box
    QStringList headers;
    QList<int> columnWidths;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PanelLooksCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryPanelLooksTest : public ::testing::TestWithParam<PanelLooksCase> {
protected:
    // A member of the fixture, so it outlives the panel, which is local to the test body and uses
    // the context held here.
    EntryPanelEnvironment env;
};

TEST_P(EntryPanelLooksTest, ControlsInOrderWithTheirLooks) {
    const PanelLooksCase& c = GetParam();
    const std::unique_ptr<EntryPanel> panel = c.make(env.pc.context);
    panel->resize(860, 680);
    panel->LayoutChildren();
    // Qt reports children of a hidden window as not visible, so without this the check that the
    // cancel button is hidden would pass whatever the panel did.
    panel->show();
    const EntryPanelDriver ui(*panel);

    // The order matters as well as the names: in the asset panel id1026 comes before id1024, so
    // sorting by number would not match.
    EXPECT_EQ(ui.ControlNames(), c.controlNames);
    EXPECT_EQ(panel->objectName(), c.objectName);

    EXPECT_EQ(ui.Date()->displayFormat(), u"yyyy/MM/dd"_s);
    EXPECT_TRUE(ui.Date()->calendarPopup());
    EXPECT_EQ(ui.DateText(), u"2026/04/15"_s);
    // The alignment is a set of flags that can hold a vertical part too, so only the right-aligned
    // bit is tested.
    EXPECT_TRUE(ui.Amount()->alignment() & Qt::AlignRight);
    EXPECT_EQ(ui.Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The export button is left out because its own font is smaller; the category box joins later,
    // if the panel has one.
    QList<QWidget*> normalFont{ui.Date(), ui.Amount(), ui.Memo(), ui.Register(), ui.Cancel(), ui.List()};

    QComboBox* category = ui.Category();
    // An empty list of categories means that the box must not exist at all, not that it is there
    // without entries.
    if (c.categories.isEmpty()) {
        EXPECT_EQ(category, nullptr);
    } else {
        // Stops the test here on null, since the lines below dereference the box.
        ASSERT_NE(category, nullptr);
        EXPECT_FALSE(category->isEditable());
        QStringList entries;
        for (int i = 0; i < category->count(); ++i) {
            entries << category->itemText(i);
        }
        EXPECT_EQ(entries, c.categories);
        EXPECT_EQ(category->currentIndex(), 0);
        normalFont << category;
    }
    for (QWidget* w : normalFont) {
        EXPECT_EQ(w->font().pixelSize(), 14) << w->objectName().toStdString();
    }
    // The export button carries two fonts: the widget's own at 12 pixels and the one for its
    // caption at 14.
    EXPECT_EQ(ui.Export()->font().pixelSize(), 12);
    EXPECT_EQ(ui.Export()->CaptionFont().pixelSize(), 14);

    EXPECT_EQ(ui.Register()->text(), u"登録する"_s);
    EXPECT_EQ(ui.Register()->Style(), ButtonStyle::Primary);
    EXPECT_EQ(ui.Cancel()->text(), u"キャンセル"_s);
    EXPECT_EQ(ui.Cancel()->Style(), ButtonStyle::Secondary);
    // Cancel is hidden on opening although the panel itself is shown.
    EXPECT_FALSE(ui.Cancel()->isVisible());
    EXPECT_EQ(ui.Export()->text(), u"CSV エクスポート"_s);
    EXPECT_EQ(ui.Export()->Style(), ButtonStyle::Secondary);

    QTableView* list = ui.List();
    EXPECT_FALSE(list->verticalHeader()->isVisible());
    EXPECT_TRUE(list->showGrid());
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    // Clicks on the headings must do nothing, in line with sorting being off below.
    EXPECT_FALSE(list->horizontalHeader()->sectionsClickable());
    EXPECT_FALSE(list->isSortingEnabled());
    EXPECT_EQ(ui.Headers(), c.headers);
    EXPECT_EQ(ui.ColumnWidths(), c.columnWidths);
}

// The income panel has one control more than the asset panel, its category box. The last argument
// builds the test names from the case names, so these must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Panels, EntryPanelLooksTest,
    ::testing::Values(
        PanelLooksCase{"Assets",
                       [](AppContext& context) -> std::unique_ptr<EntryPanel> {
                           return std::make_unique<AssetPanel>(context, nullptr);
                       },
                       u"InputPanel"_s,
                       {u"id1020"_s, u"id1021"_s, u"id1022"_s, u"id1023"_s, u"id1026"_s, u"id1024"_s, u"id1025"_s},
                       {},
                       {u"日付"_s, u"総資産"_s, u"前回比"_s, u"メモ"_s, u"編集"_s, u"削除"_s},
                       {90, 110, 130, 120, 56, 56}},
        PanelLooksCase{"Incomes",
                       [](AppContext& context) -> std::unique_ptr<EntryPanel> {
                           return std::make_unique<IncomePanel>(context, nullptr);
                       },
                       u"IncomePanel"_s,
                       {u"id1070"_s, u"id1071"_s, u"id1072"_s, u"id1073"_s, u"id1074"_s, u"id1075"_s, u"id1076"_s,
                        u"id1077"_s},
                       {u"給与"_s, u"副収入"_s, u"その他"_s},
                       {u"日付"_s, u"金額"_s, u"区分"_s, u"メモ"_s, u"編集"_s, u"削除"_s},
                       {90, 110, 90, 160, 56, 56}}),
    [](const ::testing::TestParamInfo<PanelLooksCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace kinvarlet
