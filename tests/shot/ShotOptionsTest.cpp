// The picture tool's command line: the output folder, and the moment the pictures are made at.
#include "tools/shot/ShotOptions.h"

#include <gtest/gtest.h>

#include <array>

namespace kinvarlet {

namespace {

using namespace Qt::StringLiterals;

// One command line and what must come of it. Where outDir is empty the parse has to fail, and now
// is then not looked at.
struct ArgumentsCase {
    const char* name;
    // Without the program's name: the first entry is already the first argument.
    QStringList arguments;
    std::optional<QString> outDir; // nothing: the usage is printed
    std::optional<LocalTime> now;
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) {
    *os << c.name;
}

class ShotArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(ShotArgumentsTest, ReadsTheFolderAndTheMoment) {
    const ArgumentsCase& c = GetParam();
    const std::optional<ShotOptions> options = ParseShotArguments(c.arguments);
    // Asserted, since both optionals are dereferenced below; a rejected command line ends the test
    // at the return.
    ASSERT_EQ(options.has_value(), c.outDir.has_value());
    if (!options) {
        return;
    }
    EXPECT_EQ(options->outDir, *c.outDir);
    ASSERT_EQ(options->now.has_value(), c.now.has_value());
    if (c.now) {
        const LocalTime& t = *options->now;
        const LocalTime& e = *c.now;
        // The moment is compared down to the second, which the argument cannot give and which must
        // therefore be 0. The outer parentheses keep the commas inside the braces from splitting
        // the macro's arguments.
        EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}),
                  (std::array{e.year, e.month, e.day, e.hour, e.minute, e.second}));
    }
}

// The moment has to come before the folder, in the form 2026-04-15 12:00 with ASCII digits and
// padded fields. It must also exist: February 29 passes in 2024 but not in 2026, and 23:59 passes
// but 24:00 does not. An empty folder name is refused just as a missing one is. The names become
// parts of the test names, so each must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShotArgumentsTest,
    ::testing::Values(
        ArgumentsCase{"FolderAlone", {u"docs/pictures"_s}, u"docs/pictures"_s, std::nullopt},
        ArgumentsCase{"MomentThenFolder", {u"--now"_s, u"2026-04-15 12:00"_s, u"out"_s}, u"out"_s,
                      LocalTime{2026, 4, 15, 12, 0, 0}},
        ArgumentsCase{"LeapDayLateEvening", {u"--now"_s, u"2024-02-29 23:59"_s, u"out"_s}, u"out"_s,
                      LocalTime{2024, 2, 29, 23, 59, 0}},
        ArgumentsCase{"NothingGiven", {}, std::nullopt, std::nullopt},
        ArgumentsCase{"TwoFolders", {u"a"_s, u"b"_s}, std::nullopt, std::nullopt},
        ArgumentsCase{"MomentWithoutFolder", {u"--now"_s, u"2026-04-15 12:00"_s}, std::nullopt, std::nullopt},
        ArgumentsCase{"NowWithoutMoment", {u"--now"_s}, std::nullopt, std::nullopt},
        ArgumentsCase{"FolderBeforeMoment", {u"out"_s, u"--now"_s, u"2026-04-15 12:00"_s}, std::nullopt,
                      std::nullopt},
        ArgumentsCase{"DayThatDoesNotExist", {u"--now"_s, u"2026-02-29 12:00"_s, u"out"_s}, std::nullopt,
                      std::nullopt},
        ArgumentsCase{"HourOutOfRange", {u"--now"_s, u"2026-04-15 24:00"_s, u"out"_s}, std::nullopt,
                      std::nullopt},
        ArgumentsCase{"DateWithoutTime", {u"--now"_s, u"2026-04-15"_s, u"out"_s}, std::nullopt, std::nullopt},
        ArgumentsCase{"SlashDate", {u"--now"_s, u"2026/04/15 12:00"_s, u"out"_s}, std::nullopt, std::nullopt},
        ArgumentsCase{"UnpaddedMonth", {u"--now"_s, u"2026-4-15 12:00"_s, u"out"_s}, std::nullopt, std::nullopt},
        ArgumentsCase{"FullWidthDigits", {u"--now"_s, u"２０２６-04-15 12:00"_s, u"out"_s}, std::nullopt,
                      std::nullopt},
        ArgumentsCase{"EmptyFolder", {u""_s}, std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace kinvarlet
