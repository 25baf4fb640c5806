// Feeds bytes to a pipe as a generator piping into a validator might: from a
// process of its own, in pieces of random sizes with short pauses after some
// of them, so that a reader meets a short read at every kind of place. The
// seed is printed and may be set with CHECKER_FEED_SEED, so that a failure
// can be repeated. Given the cuts, it writes exactly those pieces instead,
// pausing after each; given Whole, the bytes in one write, as a judge that
// pipes a file does. POSIX only.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

class PipeFeeder {
public:
    struct Whole {};
    explicit PipeFeeder(const std::string& bytes);
    PipeFeeder(const std::string& bytes, const std::vector<std::size_t>& cuts);
    PipeFeeder(const std::string& bytes, Whole);
    ~PipeFeeder();
    PipeFeeder(const PipeFeeder&) = delete;
    PipeFeeder& operator=(const PipeFeeder&) = delete;

    // The pipe's read end, open until the feeder goes; a child process made
    // since holds it too.
    int readEnd() const { return readEnd_; }
    // The read end as a path that opens the same pipe, for a program's
    // standard input.
    std::string path() const { return "/dev/fd/" + std::to_string(readEnd_); }
    unsigned seed() const { return seed_; }

private:
    void start(const std::string& bytes, const std::vector<std::size_t>& cuts, bool whole = false);
    int readEnd_ = -1;
    pid_t writer_ = -1;
    unsigned seed_ = 0;
};
