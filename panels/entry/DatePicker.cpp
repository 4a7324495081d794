/*
 * Gives a date edit a calendar popup that is set up on first use and can be opened by mouse or
 * keyboard. Both ways end in mousePressEvent, which prepares the calendar before QDateEdit handles
 * the press. From then on the popup's window is watched by eventFilter, which notes the date at
 * each opening and restores it on Escape. The header replacement is a free function that works on
 * a calendar widget by itself and follows its page changes.
 */
#include "panels/entry/DatePicker.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

namespace kinvarlet {

namespace {

QString MonthTitle(int year, int month) {
    return QStringLiteral("%1年%2月").arg(year).arg(month);
}

QToolButton* MonthButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    // Holding an arrow down keeps turning months.
    button->setAutoRepeat(true);
    // The days keep the focus; PageUp and PageDown turn the month from the keyboard.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(name);
    button->setToolTip(name);
    return button;
}

} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
}

void DatePicker::PrepareCalendar() {
    if (calendarReady_) {
        return;
    }
    calendarReady_ = true;
    // Only the popup reads in Japanese; the field's own text keeps its fixed format.
    QCalendarWidget* calendar = calendarWidget();
    // calendarWidget() builds the calendar if there is none yet, so calling it earlier than the
    // first press would give up the late creation.
    calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calendar->setFirstDayOfWeek(Qt::Sunday);
    ShowYearFirstHeader(*calendar);
    // The date follows the calendar's selection while it is open, so Escape must put it back.
    calendar->window()->installEventFilter(this);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // Taken afresh at each opening, so Escape goes back to the date of this opening and not of
        // an earlier one.
        dateAtOpen_ = date();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
               static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        if (auto* popup = qobject_cast<QWidget*>(watched)) {
            popup->close();
        }
        // Set after the popup has closed, so the remembered date has the last word over whatever
        // was selected in the calendar.
        setDate(dateAtOpen_);
        // The key ends here; neither the calendar nor the base class gets to act on the same
        // Escape.
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::OpenCalendar() {
    if (isReadOnly() || !isEnabled()) {
        return;
    }
    // Qt opens the popup from a press on the arrow only; the arrow is found as the date edit's
    // own hit test finds it.
    QStyleOptionComboBox option;
    option.initFrom(this);
    // The arrow's rectangle depends on these settings: an editable combo box has a separate arrow
    // beside its text, and that is the part the made-up press must land on.
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Calls the handler directly instead of posting an event, so PrepareCalendar runs first here
    // too.
    mousePressEvent(&press);
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    PrepareCalendar();
    QDateEdit::mousePressEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    // Arrow keys on the numeric pad carry KeypadModifier; with it masked out they match as well.
    // Other modifiers still count, so Ctrl+Alt+Down goes to the date edit.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool altDown = (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && modifiers == Qt::AltModifier;
    const bool f4 = event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier;
    if (altDown || f4) {
        event->accept();
        OpenCalendar();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void ShowYearFirstHeader(QCalendarWidget& calendar) {
    auto* layout = qobject_cast<QBoxLayout*>(calendar.layout());
    if (!layout) {
        return; // a calendar laid out otherwise keeps its own bar
    }
    auto* header = new QWidget(&calendar);
    header->setObjectName(QStringLiteral("kinvarlet_calendar_header"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(2, 2, 2, 2);
    QToolButton* previous = MonthButton(Qt::LeftArrow, QStringLiteral("前の月"), header);
    QToolButton* next = MonthButton(Qt::RightArrow, QStringLiteral("次の月"), header);
    auto* title = new QLabel(MonthTitle(calendar.yearShown(), calendar.monthShown()), header);
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    row->addWidget(previous);
    row->addWidget(title, 1);
    row->addWidget(next);
    calendar.setNavigationBarVisible(false);
    // Index 0 puts the header above the calendar's own contents, where the hidden bar was.
    layout->insertWidget(0, header);

    QObject::connect(previous, &QToolButton::clicked, &calendar, &QCalendarWidget::showPreviousMonth);
    QObject::connect(next, &QToolButton::clicked, &calendar, &QCalendarWidget::showNextMonth);
    // The label is the connection's context object, so the connection ends with it and the
    // captured pointer is not used afterwards.
    QObject::connect(&calendar, &QCalendarWidget::currentPageChanged, title,
                     [title](int year, int month) { title->setText(MonthTitle(year, month)); });
}

} // namespace kinvarlet
