/*
 * Sorts the process's arguments into one of four actions in a single pass from left to right, and
 * holds the texts that answer a version or help request. The first argument that settles the
 * matter ends the pass: such a request, or an argument neither table knows, returns at once and
 * drops the Qt options gathered so far. Only a pass that reaches the end yields Run, with those
 * options in their order. Nothing here prints or exits.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kinvarlet {

namespace {

// The options QApplication reads itself. Qt takes each with one dash or two, and those with a
// value also as -name=value.
constexpr std::array<std::string_view, 14> QtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "title", "name"};
// These take no value, so the argument after one is read in its own right, and a form such as
// -reverse=1 is refused.
constexpr std::array<std::string_view, 5> QtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

bool Contains(const auto& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The option's name without its dashes and without an attached "=value"; empty for an argument
// that does not start with a dash.
std::string_view OptionName(std::string_view argument) {
    // A lone dash yields no name, and neither does "--", which has nothing left after its dashes.
    // No table holds an empty name, so both end up refused.
    if (argument.size() < 2 || argument[0] != '-') {
        return {};
    }
    // --style=fusion loses two characters here and is cut at the sign below, leaving "style". The
    // result is a view into the caller's string and must not outlive it.
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument.substr(0, argument.find('='));
}

} // namespace

// Element 0 is taken as the program's name and never read as an option. An empty list gets a fixed
// name instead, so the arguments for Qt start with a name either way.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    result.qtArguments.push_back(arguments.empty() ? std::string("kinvarlet") : arguments.front());
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only these exact spellings count: --version=1 falls through to the tables and is
        // refused.
        if (argument == "--version" || argument == "-v") {
            return {CommandLineAction::Version, {}, {}};
        }
        if (argument == "--help" || argument == "-h" || argument == "-?") {
            return {CommandLineAction::Help, {}, {}};
        }
        const std::string_view name = OptionName(argument);
        const bool attachedValue = argument.find('=') != std::string::npos;
        if (Contains(QtFlags, name) && !attachedValue) {
            result.qtArguments.push_back(argument);
            continue;
        }
        if (Contains(QtOptionsWithValue, name)) {
            result.qtArguments.push_back(argument);
            if (attachedValue) {
                continue;
            }
            // With {"kinvarlet", "-style"} i is 1 and the size 2, so no value follows and "-style"
            // itself is reported.
            if (i + 1 >= arguments.size()) {
                return {CommandLineAction::Refuse, {}, argument};
            }
            // Stepping i past the value keeps it from being read as an option: after -title, even
            // --help is just a title.
            result.qtArguments.push_back(arguments[++i]);
            continue;
        }
        // Plain words such as a file name end here too, since their option name is empty.
        return {CommandLineAction::Refuse, {}, argument};
    }
    return result;
}

std::string VersionLine() {
    return std::string("kinvarlet ") + KINVARLET_VERSION;
}

std::string UsageText() {
    return "使い方: kinvarlet [オプション]\n"
           "Usage: kinvarlet [OPTION]...\n"
           "\n"
           "Kinvarlet は家計の総資産と収入の履歴をつけ、毎月の支出を見積もるプログラムです。\n"
           "Kinvarlet keeps a household's history of total assets and incomes and estimates\n"
           "each month's spending from them.\n"
           "\n"
           "オプション / Options:\n"
           "  -h, --help       この説明を表示して終了 / show this help and exit\n"
           "  -v, --version    バージョンを表示して終了 / show the version and exit\n"
           "  Qt のオプション (-platform, -style, -stylesheet, -session, -display, -geometry,\n"
           "  -reverse など) はそのまま Qt に渡します / Qt's own options are passed on to Qt.\n"
           "\n"
           "データの場所 / Where the data live:\n"
           "  $APPDATA/Kinvarlet/ (APPDATA が設定されているとき / when APPDATA is set),\n"
           "  それ以外は / else $XDG_DATA_HOME/Kinvarlet/ or ~/.local/share/Kinvarlet/\n"
           "  kinvarlet.db     データベース / the database\n"
           "  config.ini       使用中のデータベースファイル / which database file is in use\n"
           "  backups/         安全のためのコピー / the safety copies\n"
           "  ファイルダイアログの状態 / the file dialogs' state: $XDG_CONFIG_HOME/Kinvarlet/\n"
           "  or ~/.config/Kinvarlet/\n"
           "\n"
           "環境変数 / Environment:\n"
           "  APPDATA          データフォルダーの親フォルダー / the data folder's parent\n"
           "  XDG_DATA_HOME    APPDATA がないときの親フォルダー / its parent without APPDATA\n"
           "  XDG_CONFIG_HOME  設定フォルダーの親フォルダー / the settings folder's parent\n"
           "  HOME             上記がないときの既定 / the default for the above\n"
           "  QT_QPA_PLATFORM など Qt の環境変数 / and Qt's own, such as QT_QPA_PLATFORM\n"
           "\n"
           "F1 キーでプログラム内のヘルプを表示します。詳しくは man kinvarlet をご覧ください。\n"
           "Press F1 in the program for its help; see also man kinvarlet.\n";
}

} // namespace kinvarlet
