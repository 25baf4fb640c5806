// checklib-constraints: the bounds reached over a whole test set. Merges
// the constraints files that a validator writes with --constraints_file
// (one per test, as BAPCtools' validators write them) and prints, per
// name, the range of values seen against the bounds, marking a bound that
// no test reached; first over every test, then per test group.
//
//     checklib-constraints [--fail-unreached] [--group <name>] <file or folder>...
//
// A folder stands for every file under it whose name ends in
// ".constraints"; the group of such a file is its folder's path below the
// folder named ("secret/group1"), and that of a file named itself its own
// folder as written. --group <name> puts the paths after it in that group.
// Exit code 0; with --fail-unreached 1 when some bound, in any table, was
// never reached; 2 for a wrong command line or a file that is not a
// constraints file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "checklib/number_syntax.h"

namespace {

namespace fs = std::filesystem;

// One name's line of one test: its bounds and the values seen.
struct Line {
    std::string place, name;
    bool reachedMinimum = false, reachedMaximum = false;
    std::string smallest, largest, minimum, maximum;
};

// What a table holds for a name, merged over its tests.
struct Merged {
    std::string place;
    std::string smallest, largest, minimum, maximum;
    bool reachedMinimum = false, reachedMaximum = false;
    std::size_t tests = 0;
};

int compare(const std::string& a, const std::string& b) { return checklib::internal::compareDecimalTexts(a, b); }

// The widest bounds over the tests, reached when a test met that bound.
void merge(Merged& into, const Line& line) {
    if (into.tests++ == 0) {
        into.place = line.place;
        into.smallest = line.smallest;
        into.largest = line.largest;
        into.minimum = line.minimum;
        into.maximum = line.maximum;
        into.reachedMinimum = line.reachedMinimum;
        into.reachedMaximum = line.reachedMaximum;
        return;
    }
    if (compare(line.smallest, into.smallest) < 0) into.smallest = line.smallest;
    if (compare(line.largest, into.largest) > 0) into.largest = line.largest;
    int low = compare(line.minimum, into.minimum), high = compare(line.maximum, into.maximum);
    if (low < 0) {
        into.minimum = line.minimum;
        into.reachedMinimum = line.reachedMinimum;
    } else if (low == 0) {
        into.reachedMinimum = into.reachedMinimum || line.reachedMinimum;
    }
    if (high > 0) {
        into.maximum = line.maximum;
        into.reachedMaximum = line.reachedMaximum;
    } else if (high == 0) {
        into.reachedMaximum = into.reachedMaximum || line.reachedMaximum;
    }
}

bool isNumber(const std::string& text) {
    std::size_t at = text[0] == '-' || text[0] == '+' ? 1 : 0, digits = 0, points = 0;
    for (; at < text.size(); ++at) {
        if (text[at] == '.') {
            ++points;
        } else if (text[at] >= '0' && text[at] <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return digits > 0 && points <= 1;
}

// The lines of one file; false when one is not of the form.
bool readFile(const fs::path& path, std::vector<Line>& lines) {
    std::ifstream file(path);
    if (!file) return false;
    std::string text;
    while (std::getline(file, text)) {
        if (text.empty()) continue;
        std::istringstream fields(text);
        Line line;
        int low = -1, high = -1;
        std::string extra;
        if (!(fields >> line.place >> line.name >> low >> high >> line.smallest >> line.largest >> line.minimum >>
              line.maximum) ||
            (fields >> extra) || (low != 0 && low != 1) || (high != 0 && high != 1)) {
            return false;
        }
        for (const std::string* value : {&line.smallest, &line.largest, &line.minimum, &line.maximum}) {
            if (!isNumber(*value)) return false;
        }
        line.reachedMinimum = low == 1;
        line.reachedMaximum = high == 1;
        lines.push_back(line);
    }
    return true;
}

struct Table {
    std::size_t tests = 0;
    std::vector<std::string> order;  // names, as first seen
    std::map<std::string, Merged> names;
};

void add(Table& table, const std::vector<Line>& lines) {
    ++table.tests;
    for (const Line& line : lines) {
        if (!table.names.count(line.name)) table.order.push_back(line.name);
        merge(table.names[line.name], line);
    }
}

// Prints the table; true when every bound in it was reached.
bool print(const std::string& title, const Table& table) {
    std::printf("%s (%zu %s)\n", title.c_str(), table.tests, table.tests == 1 ? "test" : "tests");
    std::vector<std::vector<std::string>> rows = {{"name", "seen", "bounds", "not reached"}};
    bool everyReached = true;
    for (const std::string& name : table.order) {
        const Merged& m = table.names.at(name);
        std::string missed = !m.reachedMinimum && !m.reachedMaximum ? "both"
                             : !m.reachedMinimum                    ? "minimum " + m.minimum
                             : !m.reachedMaximum                    ? "maximum " + m.maximum
                                                                    : "";
        everyReached = everyReached && missed.empty();
        if (missed == "both") missed = "minimum " + m.minimum + ", maximum " + m.maximum;
        rows.push_back({name, m.smallest + " .. " + m.largest, m.minimum + " .. " + m.maximum, missed});
    }
    std::size_t widths[4] = {};
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < 4; ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    for (const auto& row : rows) {
        std::string text = "  ";
        for (std::size_t i = 0; i < 4; ++i) {
            text += row[i];
            if (i < 3) text += std::string(widths[i] - row[i].size() + 2, ' ');
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        std::printf("%s\n", text.c_str());
    }
    return everyReached;
}

int usage() {
    std::fprintf(stderr, "usage: checklib-constraints [--fail-unreached] [--group <name>] <file or folder>...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool failUnreached = false;
    std::string givenGroup;
    bool groupGiven = false;
    std::vector<std::pair<std::string, fs::path>> files;  // group, file
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--fail-unreached") {
            failUnreached = true;
        } else if (argument == "--group") {
            if (++i == argc) return usage();
            givenGroup = argv[i];
            groupGiven = true;
        } else if (!argument.empty() && argument[0] == '-') {
            return usage();
        } else {
            fs::path path = argument;
            std::error_code error;
            if (fs::is_directory(path, error)) {
                std::vector<fs::path> found;
                for (const auto& entry : fs::recursive_directory_iterator(path, error)) {
                    if (entry.is_regular_file() && entry.path().extension() == ".constraints") found.push_back(entry.path());
                }
                std::sort(found.begin(), found.end());
                for (const fs::path& file : found) {
                    std::string group = file.parent_path().lexically_relative(path).generic_string();
                    files.emplace_back(groupGiven ? givenGroup : group == "." ? "" : group, file);
                }
            } else {
                files.emplace_back(groupGiven ? givenGroup : path.parent_path().generic_string(), path);
            }
        }
    }
    if (files.empty()) return usage();

    Table all;
    std::vector<std::string> groupOrder;
    std::map<std::string, Table> groups;
    for (const auto& [group, file] : files) {
        std::vector<Line> lines;
        if (!readFile(file, lines)) {
            std::fprintf(stderr, "checklib-constraints: %s is not a constraints file\n", file.string().c_str());
            return 2;
        }
        add(all, lines);
        if (!groups.count(group)) groupOrder.push_back(group);
        add(groups[group], lines);
    }
    bool everyReached = print("all tests", all);
    if (groups.size() > 1 || !groupOrder.front().empty()) {
        for (const std::string& group : groupOrder) {
            std::printf("\n");
            everyReached = print("group " + (group.empty() ? std::string(".") : group), groups.at(group)) && everyReached;
        }
    }
    return failUnreached && !everyReached ? 1 : 0;
}
