/*
 * Finds an entry panel's controls by the ids in the panel's description and sends them key and
 * mouse events, so that a test goes through the same handlers as a user. What the list shows is
 * read from its model, and positions are taken from the view or from the panel's own layout
 * calculation. The environment below supplies an open database in a temporary folder and counts
 * the refresh calls, so that a test can compare what is shown with what was stored.
 */
#include "support/EntryPanelDriver.h"

#include "store/Utf.h"
#include "ui/ControlName.h"
#include "ui/OwnerButton.h"
#include "ui/Theme.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace kinvarlet {

// Digits get their real key code, '7' giving Qt::Key_0 + 7; other characters go as Key_unknown and
// count by their text alone. The loop runs over UTF-16 units, so a character beyond U+FFFF arrives
// as two presses.
void TypeCharacters(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const bool digit = c >= u'0' && c <= u'9';
        const int key = digit ? Qt::Key_0 + (c.unicode() - u'0') : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

EntryPanelDriver::EntryPanelDriver(EntryPanel& panel) : panel_(panel), ids_(panel.Description().ids) {}

// Looks among the panel's direct children, by object name and type. A missing control is recorded
// as a failure but does not stop the test: the caller gets nullptr.
template <typename T> T* EntryPanelDriver::Control(int id) const {
    T* control = panel_.findChild<T*>(ControlName(id), Qt::FindDirectChildrenOnly);
    EXPECT_NE(control, nullptr) << "no control id" << id;
    return control;
}

QDateEdit* EntryPanelDriver::Date() const {
    return Control<QDateEdit>(ids_.datePicker);
}
QLineEdit* EntryPanelDriver::Amount() const {
    return Control<QLineEdit>(ids_.amountField);
}
QComboBox* EntryPanelDriver::Category() const {
    // The id is optional; a panel without a category box gives nullptr here without a failure.
    return ids_.categoryBox ? Control<QComboBox>(*ids_.categoryBox) : nullptr;
}
QPlainTextEdit* EntryPanelDriver::Memo() const {
    return Control<QPlainTextEdit>(ids_.memoField);
}
OwnerButton* EntryPanelDriver::Register() const {
    return Control<OwnerButton>(ids_.registerButton);
}
OwnerButton* EntryPanelDriver::Cancel() const {
    return Control<OwnerButton>(ids_.cancelButton);
}
OwnerButton* EntryPanelDriver::Export() const {
    return Control<OwnerButton>(ids_.exportButton);
}
QTableView* EntryPanelDriver::List() const {
    return Control<QTableView>(ids_.historyList);
}

// Types into the field as it stands, without clearing it first.
void EntryPanelDriver::TypeAmount(const QString& text) {
    Amount()->setFocus();
    TypeCharacters(Amount(), text);
}

void EntryPanelDriver::TypeMemo(const QString& text) {
    Memo()->setFocus();
    TypeCharacters(Memo(), text);
}

void EntryPanelDriver::PickDate(int year, int month, int day) {
    Date()->setDate(QDate(year, month, day));
}

void EntryPanelDriver::PickCategory(int index) {
    Category()->setCurrentIndex(index);
}

// ASSERT_TRUE leaves just this function, so after a failure the calling test goes on without the
// click having happened.
void EntryPanelDriver::Click(OwnerButton* button) {
    ASSERT_TRUE(button->isVisible()) << button->text().toStdString() << " is hidden";
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      QPoint(button->width() / 2, button->height() / 2));
}

// The category is left as it is; a test that needs another one picks it before this call, since
// the last step already registers the record.
void EntryPanelDriver::Enter(int year, int month, int day, const QString& amount, const QString& memo) {
    PickDate(year, month, day);
    TypeAmount(amount);
    TypeMemo(memo);
    Click(Register());
}

void EntryPanelDriver::ClickCell(int row, int column) {
    QTableView* list = List();
    // visualRect gives viewport coordinates, which is why the click goes to the viewport and not
    // to the table itself. The first check catches a cell the view has no rectangle for, the
    // second one whose centre lies outside the visible area.
    const QRect cell = list->visualRect(list->model()->index(row, column));
    ASSERT_TRUE(cell.isValid()) << "row " << row << " column " << column << " is not shown";
    ASSERT_TRUE(list->viewport()->rect().contains(cell.center())) << "row " << row << " is scrolled away";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void EntryPanelDriver::ClickBelowRows() {
    QTableView* list = List();
    const int rows = Rows();
    // The point lies 5 pixels under the last row and 10 pixels into column 4. With a last row
    // ending at y = 99 that is y = 104; with no rows it is y = 5. If the rows reach that far down,
    // the check below fails instead of clicking a row.
    const int lastBottom = rows == 0 ? 0 : list->visualRect(list->model()->index(rows - 1, 4)).bottom();
    const QPoint below(list->columnViewportPosition(4) + 10, lastBottom + 5);
    ASSERT_TRUE(list->viewport()->rect().contains(below)) << "the rows fill the list";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, below);
}

int EntryPanelDriver::Rows() const {
    return List()->model()->rowCount();
}

QString EntryPanelDriver::Cell(int row, int column) const {
    return List()->model()->index(row, column).data().toString();
}

QStringList EntryPanelDriver::Headers() const {
    QStringList headers;
    for (int c = 0; c < List()->model()->columnCount(); ++c) {
        headers << List()->model()->headerData(c, Qt::Horizontal).toString();
    }
    return headers;
}

QList<int> EntryPanelDriver::ColumnWidths() const {
    QList<int> widths;
    for (int c = 0; c < List()->model()->columnCount(); ++c) {
        widths << List()->columnWidth(c);
    }
    return widths;
}

// Lays the panel out, asks it for the rectangles at the same size and compares them with the real
// geometry. LayoutChildren is called directly because Qt holds back the resize event of a widget
// that is not shown.
void EntryPanelDriver::ExpectLaidOutAt(QSize size) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    panel_.resize(size);
    panel_.LayoutChildren();
    const EntryPanelLayout l = panel_.LayoutPanel(size.width(), size.height());
    EXPECT_EQ(Date()->geometry(), ToQRect(l.datePicker));
    EXPECT_EQ(Amount()->geometry(), ToQRect(l.amountField));
    // The box and its rectangle must both exist or both be absent; the geometry is compared when
    // they exist.
    EXPECT_EQ(Category() != nullptr, l.categoryBox.has_value());
    if (Category() && l.categoryBox) {
        EXPECT_EQ(Category()->geometry(), ToQRect(*l.categoryBox));
    }
    EXPECT_EQ(Memo()->geometry(), ToQRect(l.memoField));
    EXPECT_EQ(Register()->geometry(), ToQRect(l.registerButton));
    EXPECT_EQ(Cancel()->geometry(), ToQRect(l.cancelButton));
    EXPECT_EQ(Export()->geometry(), ToQRect(l.exportButton));
    EXPECT_EQ(List()->geometry(), ToQRect(l.historyList));
}

QStringList EntryPanelDriver::ControlNames() const {
    QStringList names;
    // QObject keeps children in the order they were added. Children that are no widgets, or whose
    // name does not start with "id", are left out.
    for (const QObject* child : panel_.children()) {
        if (child->isWidgetType() && child->objectName().startsWith(QStringLiteral("id"))) {
            names << child->objectName();
        }
    }
    return names;
}

QString EntryPanelDriver::DateText() const {
    return Date()->date().toString(QStringLiteral("yyyy/MM/dd"));
}

// The refreshers capture this, so the object has to stay at its address as long as the context may
// call them. The folder is declared before the context and is therefore destroyed after it.
EntryPanelEnvironment::EntryPanelEnvironment() {
    EXPECT_TRUE(OpenDatabase(pc.store.db, DatabaseFile()));
    pc.context.refreshers.recentList = [this] { ++recentRefreshes; };
    pc.context.refreshers.graphPanel = [this] { ++graphRefreshes; };
}

std::u16string EntryPanelEnvironment::DatabaseFile() const {
    return Utf8ToUtf16((dir.Path() / "kinvarlet.db").string());
}

// Loads through the database the panel itself uses. A failed load is recorded as a failure, and
// the list is still returned.
std::vector<AssetRecord> EntryPanelEnvironment::StoredAssets() {
    std::vector<AssetRecord> list;
    EXPECT_TRUE(LoadAssets(pc.store.db, list));
    return list;
}

std::vector<IncomeRecord> EntryPanelEnvironment::StoredIncomes() {
    std::vector<IncomeRecord> list;
    EXPECT_TRUE(LoadIncomes(pc.store.db, list));
    return list;
}

} // namespace kinvarlet
