// The report lists' focus frame: none on a single cell, none merely because the list has the
// focus, and round the whole current row while the list has the keyboard focus.
#include "ui/ReportList.h"

#include "ui/KeyboardCues.h"
#include "ui/Theme.h"
#include "support/WidgetTestUtil.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

class ReportListTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.setColumnCount(3);
        for (int r = 0; r < 3; ++r) {
            // The last column stays empty, so its cells show nothing but their background.
            model.appendRow({new QStandardItem(u"row %1"_s.arg(r)), new QStandardItem(u"x"_s), new QStandardItem()});
        }
        list->setModel(&model);
        list->verticalHeader()->hide();
        for (int c = 0; c < 3; ++c) {
            list->horizontalHeader()->resizeSection(c, 80); // the whole row in view
        }
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setGeometry(0, 0, 300, 150);
        other->setGeometry(0, 160, 100, 24);
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::OtherFocusReason);
    }
    QImage Viewport() { return list->viewport()->grab().toImage(); }
    // The pixels of the focus pattern (black on the light rows) along a line of the viewport.
    static int DotsOnRow(const QImage& image, int y, int left, int right) {
        int dots = 0;
        for (int x = left; x <= right; ++x) {
            dots += PixelAt(image, x, y) == QColor(Qt::black) ? 1 : 0;
        }
        return dots;
    }
    static int DotsOnColumn(const QImage& image, int x, int top, int bottom) {
        int dots = 0;
        for (int y = top; y <= bottom; ++y) {
            dots += PixelAt(image, x, y) == QColor(Qt::black) ? 1 : 0;
        }
        return dots;
    }
    void PressDown() { QTest::keyClick(list, Qt::Key_Down); }

    QWidget window;
    QStandardItemModel model;
    ReportList* list = new ReportList(&window);
    QLineEdit* other = new QLineEdit(&window);
};

TEST_F(ReportListTest, HasTheSunkenClientEdge) {
    EXPECT_EQ(list->frameWidth(), 2);
    EXPECT_EQ(list->frameShadow(), QFrame::Sunken);
    const QImage image = RenderWidget(*list);
    EXPECT_EQ(PixelAt(image, 0, 100), Theme::EdgeOuterDark);
    EXPECT_EQ(PixelAt(image, 1, 100), Theme::EdgeInnerDark);
    EXPECT_EQ(PixelAt(image, 298, 100), Theme::EdgeInnerLight);
    EXPECT_EQ(PixelAt(image, 299, 100), Theme::EdgeOuterLight);
}

// Gaining the focus, whatever the reason, makes no row current and paints nothing new.
TEST_F(ReportListTest, GainingTheFocusFramesNothing) {
    const QImage unfocused = Viewport();
    for (const Qt::FocusReason reason :
         {Qt::ActiveWindowFocusReason, Qt::TabFocusReason, Qt::OtherFocusReason}) {
        list->setFocus(reason);
        ASSERT_TRUE(list->hasFocus()) << reason;
        EXPECT_FALSE(list->currentIndex().isValid()) << reason;
        EXPECT_TRUE(list->FocusFrameRect().isEmpty()) << reason;
        EXPECT_EQ(Viewport(), unfocused) << reason;
        other->setFocus(Qt::OtherFocusReason);
    }
}

TEST_F(ReportListTest, TheKeyboardFramesTheWholeCurrentRowWhileFocused) {
    list->setFocus(Qt::TabFocusReason);
    PressDown(); // the first row
    PressDown(); // the second row
    ASSERT_EQ(list->currentIndex().row(), 1);
    const QRect first = list->visualRect(model.index(1, 0));
    const QRect last = list->visualRect(model.index(1, 2));
    const QRect frame = list->FocusFrameRect();
    EXPECT_EQ(frame, first.united(last));

    // Every other pixel of the frame's four edges carries the pattern, from the first column's
    // left to the last column's right; the row above and the frame's inside carry none.
    const QImage focused = Viewport();
    EXPECT_GE(DotsOnRow(focused, frame.top(), frame.left(), frame.right()), frame.width() / 2 - 1);
    EXPECT_GE(DotsOnRow(focused, frame.bottom(), frame.left(), frame.right()), frame.width() / 2 - 1);
    EXPECT_GE(DotsOnColumn(focused, frame.left(), frame.top(), frame.bottom()), frame.height() / 2 - 1);
    EXPECT_GE(DotsOnColumn(focused, frame.right(), frame.top(), frame.bottom()), frame.height() / 2 - 1);
    const QRect above = list->visualRect(model.index(0, 2)); // an empty cell: no text to count
    EXPECT_EQ(DotsOnRow(focused, above.top(), above.left(), above.right()), 0);
    EXPECT_EQ(DotsOnRow(focused, frame.center().y(), last.left() + 1, last.right() - 1), 0);

    // No cell frame of the style's own inside the current cell: the empty last cell of the current
    // row looks like the empty last cell of a row that is just selected.
    QTest::keyClick(list, Qt::Key_Up, Qt::ShiftModifier); // rows 0 and 1 selected, row 0 current
    ASSERT_EQ(list->currentIndex().row(), 0);
    ASSERT_TRUE(list->selectionModel()->isRowSelected(1, {}));
    const QImage both = Viewport();
    const QRect currentCell = list->visualRect(model.index(0, 2)).adjusted(2, 2, -2, -2);
    const QRect selectedCell = list->visualRect(model.index(1, 2)).adjusted(2, 2, -2, -2);
    for (int dy = 0; dy < currentCell.height(); ++dy) {
        for (int dx = 0; dx < currentCell.width(); ++dx) {
            ASSERT_EQ(PixelAt(both, currentCell.left() + dx, currentCell.top() + dy),
                      PixelAt(both, selectedCell.left() + dx, selectedCell.top() + dy))
                << dx << "," << dy;
        }
    }

    // Without the focus the frame goes, the selection stays.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(list->FocusFrameRect().isEmpty());
    const QImage unfocused = Viewport();
    const QRect row0 = list->visualRect(model.index(0, 2));
    EXPECT_EQ(DotsOnRow(unfocused, row0.top(), row0.left(), row0.right()), 0);
    EXPECT_EQ(DotsOnColumn(unfocused, row0.right(), row0.top(), row0.bottom()), 0);
    EXPECT_TRUE(list->selectionModel()->isRowSelected(0, {}));
}

// A cell that acts on its own is framed alone while current, so the keyboard shows which cell
// Enter would press; moving on to an ordinary cell frames the row again.
TEST_F(ReportListTest, AnActionCellIsFramedAloneWhileCurrent) {
    list->SetActionColumns({1});
    list->setFocus(Qt::TabFocusReason);
    PressDown(); // the first row, first column
    QTest::keyClick(list, Qt::Key_Right);
    ASSERT_EQ(list->currentIndex(), model.index(0, 1));
    const QRect cell = list->visualRect(model.index(0, 1));
    EXPECT_EQ(list->FocusFrameRect(), cell);

    const QImage image = Viewport();
    EXPECT_GE(DotsOnColumn(image, cell.left(), cell.top(), cell.bottom()), cell.height() / 2 - 1);
    EXPECT_GE(DotsOnColumn(image, cell.right(), cell.top(), cell.bottom()), cell.height() / 2 - 1);
    const QRect rowStart = list->visualRect(model.index(0, 0));
    EXPECT_EQ(DotsOnColumn(image, rowStart.left(), rowStart.top(), rowStart.bottom()), 0);

    QTest::keyClick(list, Qt::Key_Right);
    ASSERT_EQ(list->currentIndex(), model.index(0, 2));
    EXPECT_EQ(list->FocusFrameRect(), rowStart.united(list->visualRect(model.index(0, 2))));
}

// The keys that move the current row move the highlight with it, Ctrl held or not, so the dotted
// frame and the highlight are always one row and Space on an action cell acts on that row.
TEST_F(ReportListTest, KeysMoveTheHighlightWithTheCurrentRow) {
    list->SetActionColumns({1});
    QList<int> pressedRows;
    QObject::connect(list, &ReportList::ActionPressed, [&](const QModelIndex& i) { pressedRows.append(i.row()); });
    list->setFocus(Qt::TabFocusReason);
    PressDown();
    QTest::keyClick(list, Qt::Key_Right); // the action column, row 0
    struct KeyCase {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row; // the row that is then current and alone highlighted
    };
    const KeyCase keys[] = {{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, 2},
                            {"CtrlHome", Qt::Key_Home, Qt::ControlModifier, 0},
                            {"CtrlDown", Qt::Key_Down, Qt::ControlModifier, 1},
                            {"End", Qt::Key_End, Qt::NoModifier, 1},
                            {"PageDown", Qt::Key_PageDown, Qt::NoModifier, 2},
                            {"PageUp", Qt::Key_PageUp, Qt::NoModifier, 0},
                            {"Down", Qt::Key_Down, Qt::NoModifier, 1},
                            {"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier, 2}};
    for (const KeyCase& k : keys) {
        QTest::keyClick(list, k.key, k.modifiers);
        const QModelIndex current = list->currentIndex();
        ASSERT_TRUE(current.isValid()) << k.name;
        EXPECT_EQ(current.row(), k.row) << k.name;
        const QModelIndexList selected = list->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1) << k.name;
        EXPECT_EQ(selected.front().row(), current.row()) << k.name;
        if (current.column() == 1) {
            pressedRows.clear();
            QTest::keyClick(list, Qt::Key_Space);
            EXPECT_EQ(pressedRows, QList<int>{current.row()}) << k.name;
        }
    }
    // Shift still extends the selection from the current row.
    QTest::keyClick(list, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 2);
}

// A focused list with no row picked shows its focus round its inside, once the keyboard is used.
TEST_F(ReportListTest, AFocusedListWithoutACurrentRowIsFramedOnceTheKeyboardIsUsed) {
    list->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(list->currentIndex().isValid());
    EXPECT_TRUE(list->FocusFrameRect().isEmpty());
    ShowKeyboardCues(list);
    EXPECT_EQ(list->FocusFrameRect(), list->viewport()->rect());
    const QImage image = Viewport();
    const QRect inside = list->viewport()->rect();
    EXPECT_GE(DotsOnColumn(image, inside.left(), inside.top(), inside.bottom()), inside.height() / 2 - 1);
    EXPECT_GE(DotsOnRow(image, inside.bottom(), inside.left(), inside.right()), inside.width() / 2 - 1);
}

} // namespace

} // namespace kinvarlet
