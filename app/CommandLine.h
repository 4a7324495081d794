#pragma once

// What the command line asks of the process, read before any window-system object exists, so that
// --version and --help answer without a display and without touching a file.

#include <string>
#include <vector>

namespace kinvarlet {

enum class CommandLineAction {
    Run,     // start the program, handing Qt the options meant for it
    Version, // print VersionLine() and end with 0
    Help,    // print UsageText() and end with 0
    Refuse,  // print the problem and UsageText() to standard error and end with 2
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    // For Run: the program's own name followed by the options Qt reads (-platform, -style, …),
    // each with its value, in their order.
    std::vector<std::string> qtArguments;
    // For Refuse: the argument that could not be read, or the option whose value is missing.
    std::string problem;
};

CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// "kinvarlet 1.0": the program's name and the project's version.
std::string VersionLine();

// The short usage in Japanese and English: what the program is, its options, Qt's options it
// passes on, where the data live and the environment variables it reads.
std::string UsageText();

// Exit status of a command line that could not be read.
inline constexpr int CommandLineErrorStatus = 2;

} // namespace kinvarlet
