// The feedback dir of the ICPC judges and the paths of files in it, which
// the row and the passes of a multi-pass problem share.
#pragma once

#include <cstddef>
#include <string_view>

#include "checklib/checklib.h"

namespace checklib::internal {

// The feedback dir as the command line gave it, normally ending with a
// path separator; empty until start-up has found it (and in a program that
// has none, an input validator).
extern FileName feedbackDirectory;

// A file's path in the feedback dir: the dir with the file name appended,
// after a separator of its own when the dir lacks one.
struct FeedbackPath {
    char bytes[4096];
    std::size_t length = 0;

    // False when there is no feedback dir yet or the path does not fit.
    bool make(std::string_view file) {
        std::string_view directory = feedbackDirectory.view();
        if (directory.empty()) return false;
        bool separated = directory.back() == '/' || directory.back() == '\\';
        std::size_t total = directory.size() + (separated ? 0 : 1) + file.size();
        if (total >= sizeof bytes) return false;
        for (char c : directory) bytes[length++] = c;
        if (!separated) bytes[length++] = '/';
        for (char c : file) bytes[length++] = c;
        bytes[length] = 0;
        return true;
    }

    std::string_view view() const { return {bytes, length}; }
};

}  // namespace checklib::internal
