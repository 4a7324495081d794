#pragma once

#include <QDateEdit>

class QCalendarWidget;

namespace kinvarlet {

// The entry forms' date field: a date edit whose calendar drops down below it, reads in Japanese
// with its weeks starting on Sunday, and names its month year first ("2026年4月"). Alt+Down and F4
// open the calendar from the keyboard, as on a combo box. The calendar is made the first time it
// drops down, not with the field.
class DatePicker : public QDateEdit {
public:
    explicit DatePicker(QWidget* parent);

    // Drops the calendar down, as a click on the field's arrow does. Nothing while read-only.
    void OpenCalendar();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Every way the calendar drops down passes here: the calendar is made ready first.
    void mousePressEvent(QMouseEvent* event) override;
    // Watches the calendar popup: Escape there closes it without a change.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the calendar and sets it up, once.
    void PrepareCalendar();

    QDate dateAtOpen_;
    bool calendarReady_ = false;
};

// Replaces the calendar's own navigation bar, which shows the month before the year whatever the
// locale, by a header of arrows around "<year>年<month>月".
void ShowYearFirstHeader(QCalendarWidget& calendar);

} // namespace kinvarlet
