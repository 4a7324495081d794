// The date field's calendar from the keyboard, and its header read year first.
#include "panels/entry/DatePicker.h"
#include "panels/incomes/IncomePanel.h"
#include "support/EntryPanelDriver.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace kinvarlet {

namespace {

using DatePickerTest = EntryPanelTest<IncomePanel>;

// Null when no popup is open, so the tests use it to check closing as well as opening.
QWidget* OpenPopup() {
    return QApplication::activePopupWidget();
}

// Keys go where the open calendar has its focus.
void KeyInPopup(Qt::Key key) {
    QWidget* popup = OpenPopup();
    // A failed assertion leaves only this helper; the calling test records the failure and goes
    // on.
    ASSERT_NE(popup, nullptr);
    // Without a focus widget inside the popup, the key goes to the popup itself.
    QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
    QTest::keyClick(target, key);
}

struct OpenKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

TEST_F(DatePickerTest, AltDownAndF4OpenTheCalendarWhereArrowsMoveReturnPicksAndEscapeCloses) {
    const OpenKey keys[] = {{Qt::Key_Down, Qt::AltModifier, "Alt+Down"}, {Qt::Key_F4, Qt::NoModifier, "F4"}};
    QDateEdit* field = ui.Date();
    for (const OpenKey& open : keys) {
        SCOPED_TRACE(open.name);
        // The previous round ends with the 23rd picked, so each opening key starts again from the
        // 15th.
        field->setDate(QDate(2026, 4, 15));
        field->setFocus();

        QTest::keyClick(field, open.key, open.modifiers);
        // In a date field a plain Down steps the date, so the opening key must not reach that
        // handling.
        EXPECT_EQ(field->date(), QDate(2026, 4, 15)) << "opening changes no day";
        ASSERT_NE(OpenPopup(), nullptr);
        EXPECT_TRUE(field->calendarWidget()->isVisible());
        // The selection is moved before Escape so that there is a change to discard.
        KeyInPopup(Qt::Key_Right);
        KeyInPopup(Qt::Key_Down);
        KeyInPopup(Qt::Key_Escape);
        EXPECT_EQ(OpenPopup(), nullptr);
        EXPECT_EQ(field->date(), QDate(2026, 4, 15)) << "Escape keeps the date";

        // The second opening must start from the field's date again. If the cancelled move to the
        // 23rd had stayed, the same keys would end on the 31st.
        QTest::keyClick(field, open.key, open.modifiers);
        ASSERT_NE(OpenPopup(), nullptr);
        KeyInPopup(Qt::Key_Right);
        KeyInPopup(Qt::Key_Down);
        KeyInPopup(Qt::Key_Return);
        EXPECT_EQ(OpenPopup(), nullptr);
        EXPECT_EQ(field->date(), QDate(2026, 4, 23)) << "one day on, one week down";
    }
}

TEST_F(DatePickerTest, CalendarHeaderReadsYearFirstAndFollowsTheMonth) {
    QDateEdit* field = ui.Date();
    field->setDate(QDate(2026, 4, 15));
    // The calendar is made when it first drops down: open it as the user does.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F4);
    ASSERT_NE(OpenPopup(), nullptr);
    KeyInPopup(Qt::Key_Escape);
    // Escape only closes the popup; the calendar object remains and can be driven directly from
    // here on.
    QCalendarWidget* calendar = field->calendarWidget();
    calendar->setSelectedDate(QDate(2026, 4, 15));
    // Qt's own navigation bar is hidden, and the header looked up by name below shows year and
    // month in its place.
    EXPECT_FALSE(calendar->isNavigationBarVisible());
    auto* header = calendar->findChild<QWidget*>(QStringLiteral("kinvarlet_calendar_header"));
    ASSERT_NE(header, nullptr);
    auto* title = header->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("2026年4月"));
    // This turns the page without changing the selected date, so the title has to follow the page
    // shown.
    calendar->showNextMonth();
    EXPECT_EQ(title->text(), QStringLiteral("2026年5月"));
    // A jump back over the turn of the year changes both parts of the title at once.
    calendar->setCurrentPage(2025, 12);
    EXPECT_EQ(title->text(), QStringLiteral("2025年12月"));
}

} // namespace

} // namespace kinvarlet
