/*
 * Reads the command line strictly from left to right: --now counts only as the first argument, its
 * value goes through ParseShotMoment, and anything that does not fit gives nothing instead of a
 * partly filled ShotOptions.
 */
#include "tools/shot/ShotOptions.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace kinvarlet {

std::optional<LocalTime> ParseShotMoment(const QString& text) {
    // Digits only, two-digit fields zero-padded: the one spelling the README shows.
    static const QRegularExpression Pattern(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2})$"));
    const QRegularExpressionMatch m = Pattern.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    // The pattern checks only the shape: 2026-13-01 or 24:00 gets this far and is turned down by
    // isValid().
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt());
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    return LocalTime{date.year(), date.month(), date.day(), time.hour(), time.minute(), 0};
}

std::optional<ShotOptions> ParseShotArguments(const QStringList& arguments) {
    ShotOptions options;
    qsizetype i = 0;
    if (i < arguments.size() && arguments[i] == QStringLiteral("--now")) {
        if (i + 1 >= arguments.size()) {
            return std::nullopt;
        }
        options.now = ParseShotMoment(arguments[i + 1]);
        if (!options.now) {
            return std::nullopt;
        }
        i += 2;
    }
    // i is 0 without --now and 2 after it, so exactly one argument may be left. The size test
    // comes first and keeps arguments[i] in range.
    if (arguments.size() != i + 1 || arguments[i].isEmpty()) {
        return std::nullopt;
    }
    options.outDir = arguments[i];
    return options;
}

} // namespace kinvarlet
