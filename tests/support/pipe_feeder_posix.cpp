#include "support/pipe_feeder.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

unsigned chosenSeed() {
    const char* given = std::getenv("CHECKER_FEED_SEED");
    if (given != nullptr && *given != '\0') return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    return std::random_device{}();
}

void pause(long microseconds) {
    timespec wait{0, microseconds * 1000};
    nanosleep(&wait, nullptr);
}

// Writes the piece whole; false when the reader has gone.
bool writeAll(int end, const char* bytes, std::size_t count) {
    while (count > 0) {
        ssize_t n = write(end, bytes, count);
        if (n <= 0) return false;
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

PipeFeeder::PipeFeeder(const std::string& bytes) {
    seed_ = chosenSeed();
    std::printf("[ feeder   ] seed %u for %zu bytes (CHECKER_FEED_SEED repeats it)\n", seed_, bytes.size());
    std::fflush(stdout);
    start(bytes, {});
}

PipeFeeder::PipeFeeder(const std::string& bytes, const std::vector<std::size_t>& cuts) { start(bytes, cuts); }

PipeFeeder::PipeFeeder(const std::string& bytes, Whole) { start(bytes, {}, true); }

void PipeFeeder::start(const std::string& bytes, const std::vector<std::size_t>& cuts, bool whole) {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    std::fflush(nullptr);
    writer_ = fork();
    if (writer_ < 0) std::abort();
    if (writer_ == 0) {
        close(ends[0]);
        signal(SIGPIPE, SIG_IGN);  // a reader that stops early ends the writes
        std::size_t at = 0;
        if (whole) {
            writeAll(ends[1], bytes.data(), bytes.size());
            _exit(0);
        }
        if (!cuts.empty()) {
            for (std::size_t cut : cuts) {
                if (cut < at || cut > bytes.size() || !writeAll(ends[1], bytes.data() + at, cut - at)) _exit(0);
                at = cut;
                pause(50000);
            }
            writeAll(ends[1], bytes.data() + at, bytes.size() - at);
            _exit(0);
        }
        // Pieces of a few bytes, of a few hundred and of up to a pipe's
        // capacity, mixed; a pause of up to 2 ms after one in four.
        std::mt19937 random(seed_);
        const std::size_t spans[] = {8, 300, 70000};
        while (at < bytes.size()) {
            std::size_t piece = 1 + random() % spans[random() % 3];
            if (piece > bytes.size() - at) piece = bytes.size() - at;
            if (!writeAll(ends[1], bytes.data() + at, piece)) _exit(0);
            at += piece;
            if (random() % 4 == 0) pause(static_cast<long>(random() % 2000));
        }
        _exit(0);
    }
    close(ends[1]);
    readEnd_ = ends[0];
}

PipeFeeder::~PipeFeeder() {
    close(readEnd_);
    kill(writer_, SIGKILL);
    int status = 0;
    waitpid(writer_, &status, 0);
}
