#pragma once

#include "store/LocalTime.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kinvarlet {

// The picture tool's command line: kinvarlet-shot [--now "YYYY-MM-DD HH:MM"] OUTDIR.
struct ShotOptions {
    QString outDir;
    // The moment the program is shown at; none runs on the system clock. Every "today" in the
    // pictures (the entry forms' date, this month's figures) follows it, so pictures made with
    // the same moment are the same from day to day.
    std::optional<LocalTime> now;
};

// The options of the arguments after the program's name, or nothing when they are not the above
// (a date that does not exist, such as 2026-02-30, included).
std::optional<ShotOptions> ParseShotArguments(const QStringList& arguments);

// "YYYY-MM-DD HH:MM" as a moment at second 0, or nothing when the text is not exactly that.
std::optional<LocalTime> ParseShotMoment(const QString& text);

} // namespace kinvarlet
