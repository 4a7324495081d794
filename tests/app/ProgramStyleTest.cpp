// The toolkit's style as the program sets it: drop-down lists open below their box.
#include "app/MainWindow.h"
#include "panels/graph/GraphPanel.h"
#include "panels/incomes/IncomePanel.h"
#include "support/EntryPanelDriver.h"
#include "support/TestApp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

class ProgramStyleTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, which needs the window shown.
    void SetUp() override {
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(app.ShowActive());
    }

    TestApp app;
};

TEST_F(ProgramStyleTest, DropDownListsOpenBelowTheirBox) {
    app.Window().ShowPanel(PanelIncomeInput);
    QComboBox* category = EntryPanelDriver(*app.Window().Incomes()).Category();
    ASSERT_NE(category, nullptr);
    category->showPopup();
    QWidget* popup = category->view()->window();
    ASSERT_TRUE(popup->isVisible());
    // The popup is a window of its own with its geometry in screen coordinates, so the box is
    // mapped to them before the two are compared.
    const QRect box(category->mapToGlobal(QPoint(0, 0)), category->size());
    // QRect::bottom() is top + height - 1: for a box at 100, 30 high, it is 129, so a list
    // starting on the box's last pixel row still passes.
    EXPECT_GE(popup->geometry().top(), box.bottom()) << "the list covers its box";
    EXPECT_GE(popup->width(), box.width());
    category->hidePopup();
}

} // namespace

} // namespace kinvarlet
