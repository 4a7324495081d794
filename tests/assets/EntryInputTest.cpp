// What reaches the entry form besides plain typing: an input method's committed text, and the
// date picker's calendar.
#include "panels/assets/AssetPanel.h"
#include "support/EntryPanelDriver.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

class EntryInputTest : public EntryPanelTest<AssetPanel> {
protected:
    // Text an input method commits, as after choosing a conversion and pressing Enter.
    void Commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(ui.Amount(), &event);
    }
};

TEST_F(EntryInputTest, CommittedTextKeepsOnlyDigitsAsAscii) {
    Commit(u"３５０"_s);
    EXPECT_EQ(ui.Amount()->text(), u"350"_s);
    Commit(u"円"_s);
    Commit(u"1,2"_s);
    EXPECT_EQ(ui.Amount()->text(), u"35012"_s);
    // The composition in progress is the input method's own: only the committed text is ruled.
    QInputMethodEvent composing(u"さん"_s, {});
    QCoreApplication::sendEvent(ui.Amount(), &composing);
    QInputMethodEvent done;
    QCoreApplication::sendEvent(ui.Amount(), &done);
    EXPECT_EQ(ui.Amount()->text(), u"35012"_s);
}

TEST_F(EntryInputTest, FullWidthDigitsFromTheKeyboardArriveAsAscii) {
    ui.TypeAmount(u"１2a"_s);
    EXPECT_EQ(ui.Amount()->text(), u"12"_s);
}

TEST_F(EntryInputTest, CalendarIsJapaneseAndStartsOnSundayWhateverTheLocale) {
    // The default locale goes back however the test ends, so that no later test runs in German.
    struct DefaultLocale {
        QLocale before;
        ~DefaultLocale() { QLocale::setDefault(before); }
    } restore;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        AssetPanel german(env.pc.context, nullptr);
        EntryPanelDriver driver(german);
        // The calendar is made when it first drops down: open it as the user does.
        QTest::keyClick(driver.Date(), Qt::Key_F4);
        QCalendarWidget* calendar = driver.Date()->calendarWidget();
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(calendar->isVisible());
        calendar->window()->close();
        EXPECT_EQ(calendar->locale().language(), QLocale::Japanese);
        EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
        EXPECT_EQ(calendar->locale().monthName(4, QLocale::ShortFormat), u"4月"_s);
        EXPECT_EQ(calendar->locale().dayName(7, QLocale::NarrowFormat), u"日"_s);
        // The field itself keeps its fixed format.
        driver.PickDate(2026, 4, 3);
        EXPECT_EQ(driver.Date()->text(), u"2026/04/03"_s);
    }
}

} // namespace

} // namespace kinvarlet
