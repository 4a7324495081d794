/*
 * Splits one reading of the system clock into LocalTime's fields, so date and time cannot straddle
 * midnight.
 */
#include "ui/Clock.h"

#include <QDateTime>

namespace kinvarlet {

LocalTime SystemClock::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return LocalTime{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

} // namespace kinvarlet
