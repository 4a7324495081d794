// The command line: how it is read, and the real program run as a process with no display.
#include "app/CommandLine.h"
#include "support/TempAppData.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kinvarlet {

namespace {

// One command line and what reading it should give. The arguments start with the program itself,
// as in argv, and name becomes part of the test's name, so it holds nothing but letters.
struct ReadCase {
    const char* name;
    std::vector<std::string> arguments;
    CommandLineAction action;
    std::vector<std::string> qtArguments; // for Run
    std::string problem;                  // for Refuse
};

class ReadCommandLineTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCommandLineTest, GivesTheActionAndQtsOptions) {
    const ReadCase& c = GetParam();
    const CommandLine command = ReadCommandLine(c.arguments);
    EXPECT_EQ(command.action, c.action);
    // The list for Qt is compared for Run alone, so the empty list in the other cases claims
    // nothing. The problem is compared in each case and has to be empty unless the command line is
    // refused.
    if (c.action == CommandLineAction::Run) {
        EXPECT_EQ(command.qtArguments, c.qtArguments);
    }
    EXPECT_EQ(command.problem, c.problem);
}

// Stands first in each case and comes back first in the list for Qt. Nothing is started from this
// path.
const std::string Program = "/usr/bin/kinvarlet";

// An option that takes a value uses up the next argument, whatever it looks like. After -style
// fusion, --help is read as a request for help, but right after -qwindowtitle it is the title, so
// the program runs. A value may also be joined with an equals sign, as in --style=fusion, while
// -reverse takes none and -reverse=1 is refused. A refusal names the argument at fault, which for
// a missing value is the option itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadCommandLineTest,
    ::testing::Values(
        ReadCase{"Nothing", {Program}, CommandLineAction::Run, {Program}, ""},
        ReadCase{"Version", {Program, "--version"}, CommandLineAction::Version, {}, ""},
        ReadCase{"VersionShort", {Program, "-v"}, CommandLineAction::Version, {}, ""},
        ReadCase{"Help", {Program, "--help"}, CommandLineAction::Help, {}, ""},
        ReadCase{"HelpShort", {Program, "-h"}, CommandLineAction::Help, {}, ""},
        ReadCase{"HelpAfterQtOption", {Program, "-style", "fusion", "--help"}, CommandLineAction::Help, {}, ""},
        ReadCase{"QtOptionsWithValues",
                 {Program, "-platform", "offscreen", "--style=fusion", "-session", "abc", "-reverse"},
                 CommandLineAction::Run,
                 {Program, "-platform", "offscreen", "--style=fusion", "-session", "abc", "-reverse"},
                 ""},
        ReadCase{"QtOptionValueLooksLikeAnOption", {Program, "-qwindowtitle", "--help"}, CommandLineAction::Run,
                 {Program, "-qwindowtitle", "--help"}, ""},
        ReadCase{"UnknownLong", {Program, "--verbose"}, CommandLineAction::Refuse, {}, "--verbose"},
        ReadCase{"UnknownAfterQtOption", {Program, "-style", "fusion", "-x"}, CommandLineAction::Refuse, {}, "-x"},
        ReadCase{"FileName", {Program, "data.db"}, CommandLineAction::Refuse, {}, "data.db"},
        ReadCase{"MissingValue", {Program, "-platform"}, CommandLineAction::Refuse, {}, "-platform"},
        ReadCase{"FlagWithValue", {Program, "-reverse=1"}, CommandLineAction::Refuse, {}, "-reverse=1"},
        ReadCase{"LoneDash", {Program, "-"}, CommandLineAction::Refuse, {}, "-"}),
    [](const auto& info) { return std::string(info.param.name); });

// The version is written out here and again in the process tests below, so a new version number
// means changing them together.
TEST(CommandLineTextTest, VersionLineIsTheProgramAndTheProjectVersion) {
    EXPECT_EQ(VersionLine(), "kinvarlet 1.0");
}

// The real program, started with nothing but a fresh home and the arguments: no display, and the
// variables that would point it at data set to folders that must stay empty.
struct RunResult {
    // Stays -1 when the program could not be started or waited for, a value that no exit code can
    // take.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, not an error.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program to its end and gives back its exit status and both outputs. The outputs go to a
// folder of their own, because files under home would break the check that home stays empty.
RunResult RunProgram(const std::filesystem::path& home, const std::vector<std::string>& arguments,
                     const std::filesystem::path& outputs) {
    // This is the child's whole environment; nothing is inherited from the test run. The folders
    // named here are not created, so even an empty one made by the program would show up under
    // home.
    std::vector<std::string> environment{"HOME=" + home.string(),
                                         "APPDATA=" + (home / "appdata").string(),
                                         "XDG_DATA_HOME=" + (home / "data").string(),
                                         "XDG_CONFIG_HOME=" + (home / "config").string(),
                                         "XDG_RUNTIME_DIR=" + (home / "runtime").string(),
                                         "PATH=/usr/bin:/bin"};
    // Holds bare pointers into the strings above, so environment must not change before the spawn.
    // The closing null pointer marks the end of the list, and argv below follows the same rules.
    std::vector<char*> envp;
    for (std::string& e : environment) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args{KINVARLET_PROGRAM};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    const std::string outFile = (outputs / "out").string();
    const std::string errFile = (outputs / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Reading from /dev/null ends at once, so a program that asked for input could not hang the
    // test.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Output goes to files and not to pipes, so the program cannot block on a full pipe while the
    // test is waiting for it to end.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    RunResult result;
    pid_t pid = -1;
    // posix_spawn returns the error number itself and does not search PATH, so argv[0] has to be a
    // path to the program.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return result;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) == pid) {
        // A program ended by a signal is reported as 128 plus the signal's number, as shells do:
        // signal 11 gives 139, which cannot be mistaken for the expected 0 or 2.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    result.out = ReadWhole(outputs / "out");
    result.err = ReadWhole(outputs / "err");
    return result;
}

// An empty outStart or errStart matches any output, so leaving one empty does not claim that the
// program printed nothing there.
struct ProcessCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string outStart; // what standard output starts with
    std::string errStart; // what standard error starts with
};

class CommandLineProcessTest : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(CommandLineProcessTest, AnswersWithoutADisplayAndTouchesNoFile) {
    const ProcessCase& c = GetParam();
    TempDir home;
    TempDir outputs;
    const RunResult result = RunProgram(home.Path(), c.arguments, outputs.Path());
    EXPECT_EQ(result.status, c.status) << result.err;
    // Cuts the output to the expected length before comparing, so a failure prints a short text
    // and not the whole help.
    EXPECT_EQ(result.out.substr(0, c.outStart.size()), c.outStart);
    EXPECT_EQ(result.err.substr(0, c.errStart.size()), c.errStart);
    if (c.status != 0) {
        EXPECT_NE(result.err.find("Usage: kinvarlet"), std::string::npos) << "the usage goes with the refusal";
    } else if (c.outStart.starts_with("使い方")) {
        EXPECT_NE(result.out.find("XDG_DATA_HOME"), std::string::npos);
        EXPECT_NE(result.out.find("APPDATA"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_empty(home.Path())) << "the program created a file under its home";
}

// Refusals end with status 2, help and version with 0. Help asked for together with -platform xcb
// has to work too, although there is no display to connect to.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineProcessTest,
    ::testing::Values(ProcessCase{"Version", {"--version"}, 0, "kinvarlet 1.0\n", ""},
                      ProcessCase{"Help", {"--help"}, 0, "使い方: kinvarlet [オプション]\nUsage: kinvarlet", ""},
                      ProcessCase{"HelpWithQtOption", {"-platform", "xcb", "-h"}, 0, "使い方", ""},
                      ProcessCase{"Unknown", {"--frobnicate"}, 2, "",
                                  "kinvarlet: このオプションは使えません / unrecognized option: --frobnicate\n"},
                      ProcessCase{"QtOptionWithoutValue", {"-style"}, 2, "", "kinvarlet: "}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares the outputs in full, where the Version case above checks just how standard output
// starts. An extra line or a warning on standard error fails here.
TEST(CommandLineProcessTest, VersionPrintsExactlyOneLine) {
    TempDir home;
    TempDir outputs;
    const RunResult result = RunProgram(home.Path(), {"--version"}, outputs.Path());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "kinvarlet 1.0\n");
    EXPECT_EQ(result.err, "");
}

} // namespace

} // namespace kinvarlet
