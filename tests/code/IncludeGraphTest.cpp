// The project's own #include "…" lines, read unit by unit (a .h with its .cpp): they run one way,
// from the program's top down to the core, and never round in a cycle, so that any part can be
// understood, tested and changed with only what lies below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace kinvarlet {

namespace {

namespace fs = std::filesystem;

// The folders from the bottom up; a unit may include its own folder and those ranked lower. The
// panels' folders share a rank, so that they never include each other: what two panels share
// lives in panels/entry or lower.
const std::vector<std::pair<std::string, int>> FolderRanks{
    {"store", 0},        {"analytics", 1},    {"ui", 2},           {"panels/entry", 3}, {"panels/assets", 4},
    {"panels/incomes", 4}, {"panels/dashboard", 4}, {"panels/graph", 4}, {"panels/settings", 4}, {"app", 5},
    {"tools/shot", 6},   {"tools/icons", 6},
};

std::string FolderOf(const std::string& unit) {
    return unit.substr(0, unit.rfind('/'));
}

std::optional<int> RankOf(const std::string& folder) {
    for (const auto& [name, rank] : FolderRanks) {
        if (name == folder) {
            return rank;
        }
    }
    return std::nullopt;
}

// Every unit ("store/Records") with the units it includes.
std::map<std::string, std::set<std::string>> ReadIncludes(const fs::path& root) {
    static const std::regex Include(R"re(^\s*#\s*include\s*"([^"]+)\.(h|cpp)")re");
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& [folder, rank] : FolderRanks) {
        for (const auto& entry : fs::directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") {
                continue;
            }
            const std::string unit = folder + "/" + entry.path().stem().string();
            std::set<std::string>& includes = graph[unit];
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (std::regex_search(line, m, Include) && m[1].str() != unit) {
                    includes.insert(m[1].str());
                }
            }
        }
    }
    return graph;
}

class IncludeGraphTest : public ::testing::Test {
protected:
    std::map<std::string, std::set<std::string>> graph = ReadIncludes(KINVARLET_SOURCE_DIR);
};

TEST_F(IncludeGraphTest, EveryFolderIsKnownAndReadable) {
    // A unit in a folder without a rank would escape the checks below.
    for (const auto& [unit, includes] : graph) {
        for (const std::string& target : includes) {
            if (RankOf(FolderOf(target))) {
                EXPECT_TRUE(graph.contains(target)) << unit << " includes " << target << ", which is not there";
            } else {
                // Only the project's own folders are included with quotes.
                ADD_FAILURE() << unit << " includes " << target << " from a folder without a rank";
            }
        }
    }
    EXPECT_TRUE(graph.contains("store/Records"));
    EXPECT_TRUE(graph.contains("app/MainWindow"));
    EXPECT_GT(graph.size(), 100u);
}

TEST_F(IncludeGraphTest, NothingIncludesUpwardOrSideways) {
    for (const auto& [unit, includes] : graph) {
        const std::string folder = FolderOf(unit);
        const int rank = *RankOf(folder);
        for (const std::string& target : includes) {
            const std::string targetFolder = FolderOf(target);
            const std::optional<int> targetRank = RankOf(targetFolder);
            if (targetRank && targetFolder != folder) {
                EXPECT_LT(*targetRank, rank) << unit << " includes " << target;
            }
        }
    }
}

TEST_F(IncludeGraphTest, NoUnitIsPartOfACycle) {
    // Depth first; a unit met again while it is still open closes a cycle, printed from that unit.
    enum class Mark { Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::vector<std::string> cycles;
    std::function<void(const std::string&)> visit = [&](const std::string& unit) {
        marks[unit] = Mark::Open;
        path.push_back(unit);
        for (const std::string& target : graph[unit]) {
            const auto mark = marks.find(target);
            if (mark == marks.end()) {
                visit(target);
            } else if (mark->second == Mark::Open) {
                const auto from = std::find(path.begin(), path.end(), target);
                std::string cycle;
                for (auto it = from; it != path.end(); ++it) {
                    cycle += *it + " -> ";
                }
                cycles.push_back(cycle + target);
            }
        }
        path.pop_back();
        marks[unit] = Mark::Done;
    };
    for (const auto& [unit, includes] : graph) {
        if (!marks.contains(unit)) {
            visit(unit);
        }
    }
    EXPECT_EQ(cycles, std::vector<std::string>{});
}

} // namespace

} // namespace kinvarlet
