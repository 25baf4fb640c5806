// run-interactive: runs an interactor and a contestant's program joined
// both ways, as a judge does, for trying an interactor locally and for the
// tests.
//
//     run-interactive [options] <interactor> [arguments...] -- <contestant> [arguments...]
//
// Pipes by default: the interactor's standard output is the contestant's
// standard input and the contestant's standard output the interactor's
// standard input (ICPC, ejudge and the native protocol). With --fifo, two
// FIFOs in a fresh folder instead (CMS's Communication task): their names,
// the one from the contestant first, are added to the interactor's
// arguments, and the contestant gets them as its standard output and input,
// opening the one to the interactor first as CMS's contestant side does
// (--fifo-reading-first: the other order). --processes N (with a FIFO
// option) starts the contestant N times, as CMS does for num_processes = N:
// a pair of FIFOs for each process, the pairs' names in the interactor's
// arguments in the order of the processes, and, when N is more than 1, the
// process's index (0 to N - 1) as the contestant's last argument.
// --fifo-arguments (CMS's user_io = fifo_io) gives each process the names of
// its FIFOs as arguments instead, the one to it first, for it to open.
//
// Options:
//   --input FILE          the interactor's standard input with --fifo (the
//                         test's input for a CMS manager); /dev/null otherwise
//   --processes N         contestant processes, 1 to 64 (default 1)
//   --time-limit SECONDS  wall-clock limit of each run (default 10)
//   --grace MILLISECONDS  how long the contestant may go on after the
//                         interactor has ended before it is killed (default 1000)
//   --multi-pass          an ICPC multi-pass problem: the interactor's
//                         arguments are <input> <answer> <feedback dir>
//                         [flags]; while a pass ends with exit 42 and
//                         nextpass.in in the feedback dir, both programs run
//                         again, nextpass.in (moved out of the folder) the
//                         interactor's input, every other file of the folder
//                         kept, up to 2 passes (problemtools' and DOMjudge's
//                         validation_passes)
//   --passes N            the same with at most N passes
// Passes are ICPC's and run over pipes with one contestant; CMS's FIFOs
// (and so several processes) are refused with them.
//
// The report goes to standard error, one line per program:
//     interactor: exit 42 after 0.004 s
//     contestant: exit 0 after 0.003 s
// ("contestant 0", "contestant 1", ... for several processes), with "signal
// N" for a death by signal, "killed after the verdict" for a contestant
// that outlived the grace, "killed: time limit" and "killed: deadlock" (the
// interactor and every contestant process still running waiting to read,
// seen on Linux without waiting for the time limit); with passes, each line
// begins "pass N: ". The exit code is the interactor's (of the last pass),
// 124 when the time limit ended the run, 125 for a deadlock, 126 when a
// program could not be started; 123 when the judges would take the passes
// for a judge error: a next pass asked for beyond the limit, or nextpass.in
// left after an exit other than 42 (both said on standard error); 2 for
// options that do not go together.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace {

double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

[[noreturn]] void usage() {
    fprintf(stderr,
            "usage: run-interactive [--fifo | --fifo-reading-first | --fifo-arguments] [--processes N] [--input FILE]\n"
            "                       [--time-limit SECONDS] [--grace MILLISECONDS] [--multi-pass | --passes N]\n"
            "                       <interactor> [arguments...] -- <contestant> [arguments...]\n");
    exit(2);
}

struct Program {
    explicit Program(std::string programName) : name(std::move(programName)) {}
    std::string name;
    pid_t pid = -1;
    bool running = false;
    int status = 0;
    double ended = 0;
    const char* killedFor = nullptr;
    // The last sample of the deadlock watch.
    std::string waitChannel;
    long switches = -1;
};

// Starts argv with the given standard input and output (-1: keep); between
// fork and exec, `prepare` runs in the child.
template <typename Prepare>
pid_t start(std::vector<char*>& argv, Prepare prepare) {
    pid_t pid = fork();
    if (pid < 0) {
        perror("run-interactive: fork");
        exit(126);
    }
    if (pid == 0) {
        signal(SIGPIPE, SIG_DFL);
        prepare();
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        fprintf(stderr, "run-interactive: cannot run %s: %s\n", argv[0], strerror(errno));
        _exit(126);
    }
    return pid;
}

void moveTo(int fd, int target) {
    if (fd != target) {
        dup2(fd, target);
        close(fd);
    }
}

std::string readSmallFile(const std::string& path) {
    std::string text;
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return text;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) text.assign(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

// Whether the program sleeps in a read of a pipe (or a poll) and has not run
// since the last look; updates the sample.
bool waitsToRead(Program& program) {
    std::string base = "/proc/" + std::to_string(program.pid);
    std::string channel = readSmallFile(base + "/wchan");
    std::string status = readSmallFile(base + "/status");
    long switches = -1;
    std::size_t at = status.find("voluntary_ctxt_switches:");
    if (at != std::string::npos) switches = strtol(status.c_str() + at + 24, nullptr, 10);
    bool sleeping = status.find("State:\tS") != std::string::npos;
    bool same = channel == program.waitChannel && switches == program.switches;
    program.waitChannel = channel;
    program.switches = switches;
    // A read of a pipe, or a poll (an interactor waiting for its FIFO).
    bool waiting = channel.find("pipe_read") != std::string::npos || channel.find("pipe_wait") != std::string::npos ||
                   channel.find("poll") != std::string::npos;
    return sleeping && waiting && same;
}

void reap(Program& program, bool block) {
    if (!program.running) return;
    int status = 0;
    pid_t got = waitpid(program.pid, &status, block ? 0 : WNOHANG);
    if (got == program.pid) {
        program.running = false;
        program.status = status;
        program.ended = now();
    }
}

void kill(Program& program, const char* why) {
    if (!program.running) return;
    ::kill(program.pid, SIGKILL);
    program.killedFor = why;
    reap(program, true);
}

void report(const Program& program, double started, const std::string& pass) {
    fprintf(stderr, "%s%s: ", pass.c_str(), program.name.c_str());
    if (program.killedFor != nullptr) {
        fprintf(stderr, "killed%s%s", program.killedFor[0] == ' ' ? "" : ": ", program.killedFor);
    } else if (WIFEXITED(program.status)) {
        fprintf(stderr, "exit %d", WEXITSTATUS(program.status));
    } else if (WIFSIGNALED(program.status)) {
        fprintf(stderr, "signal %d", WTERMSIG(program.status));
    }
    fprintf(stderr, " after %.3f s\n", program.ended - started);
}

struct Options {
    bool fifo = false, readingFirst = false, fifoArguments = false;
    const char* input = nullptr;
    int processes = 1;
    double timeLimit = 10;
    double grace = 1.0;
    int passes = 0;  // 0: no passes, one run
};

// One run of both programs; the exit code as the whole run's (the
// interactor's, or 124, 125 for a limit or a deadlock). pass prefixes the
// report's lines.
int runOnce(const Options& options, std::vector<char*> interactorArgv, std::vector<char*> contestantArgv,
            const std::string& pass) {
    const int processes = options.processes;
    Program interactor("interactor");
    std::vector<Program> contestants;
    for (int p = 0; p < processes; ++p) {
        contestants.emplace_back(processes == 1 ? "contestant" : "contestant " + std::to_string(p));
    }
    std::string folder;
    std::vector<std::string> fromContestant(processes), toContestant(processes), index(processes);
    double started = now();
    if (options.fifo) {
        char pattern[] = "/tmp/run-interactive-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            perror("run-interactive: mkdtemp");
            return 126;
        }
        folder = pattern;
        for (int p = 0; p < processes; ++p) {
            fromContestant[p] = folder + "/u" + std::to_string(p) + "_to_m";
            toContestant[p] = folder + "/m_to_u" + std::to_string(p);
            index[p] = std::to_string(p);
            if (mkfifo(fromContestant[p].c_str(), 0600) != 0 || mkfifo(toContestant[p].c_str(), 0600) != 0) {
                perror("run-interactive: mkfifo");
                return 126;
            }
            interactorArgv.push_back(fromContestant[p].data());
            interactorArgv.push_back(toContestant[p].data());
        }
        const char* input = options.input;
        interactor.pid = start(interactorArgv, [&] {
            int in = open(input != nullptr ? input : "/dev/null", O_RDONLY);
            if (in < 0) {
                fprintf(stderr, "run-interactive: cannot open %s\n", input);
                _exit(126);
            }
            moveTo(in, 0);
        });
        bool readingFirst = options.readingFirst, fifoArguments = options.fifoArguments;
        for (int p = 0; p < processes; ++p) {
            std::vector<char*> processArgv = contestantArgv;
            if (fifoArguments) {
                processArgv.push_back(toContestant[p].data());
                processArgv.push_back(fromContestant[p].data());
            }
            if (processes > 1) processArgv.push_back(index[p].data());
            contestants[p].pid = start(processArgv, [&] {
                if (fifoArguments) return;
                int out = -1, in = -1;
                if (readingFirst) {
                    in = open(toContestant[p].c_str(), O_RDONLY);
                    out = open(fromContestant[p].c_str(), O_WRONLY);
                } else {
                    out = open(fromContestant[p].c_str(), O_WRONLY);
                    in = open(toContestant[p].c_str(), O_RDONLY);
                }
                if (in < 0 || out < 0) _exit(126);
                moveTo(in, 0);
                moveTo(out, 1);
            });
        }
    } else {
        int toContestantPipe[2], fromContestantPipe[2];
        if (pipe(toContestantPipe) != 0 || pipe(fromContestantPipe) != 0) {
            perror("run-interactive: pipe");
            return 126;
        }
        auto closeAll = [&] {
            close(toContestantPipe[0]);
            close(toContestantPipe[1]);
            close(fromContestantPipe[0]);
            close(fromContestantPipe[1]);
        };
        interactor.pid = start(interactorArgv, [&] {
            dup2(fromContestantPipe[0], 0);
            dup2(toContestantPipe[1], 1);
            closeAll();
        });
        contestants[0].pid = start(contestantArgv, [&] {
            dup2(toContestantPipe[0], 0);
            dup2(fromContestantPipe[1], 1);
            closeAll();
        });
        closeAll();
    }
    interactor.running = true;
    for (Program& contestant : contestants) contestant.running = true;

    // All are watched every few milliseconds: for their ends, the time
    // limit, and every one still running waiting to read for several looks
    // in a row without running in between.
    int deadlockLooks = 0;
    double verdictAt = 0;
    auto killContestants = [&](const char* why) {
        for (Program& contestant : contestants) kill(contestant, why);
    };
    for (;;) {
        reap(interactor, false);
        bool anyRunning = false;
        for (Program& contestant : contestants) {
            reap(contestant, false);
            anyRunning = anyRunning || contestant.running;
        }
        double t = now();
        if (!interactor.running && verdictAt == 0) verdictAt = t;
        if (!interactor.running && !anyRunning) break;
        if (t - started > options.timeLimit) {
            kill(interactor, "time limit");
            killContestants("time limit");
            break;
        }
        if (!interactor.running && t - verdictAt > options.grace) {
            killContestants(" after the verdict");
            break;
        }
        if (interactor.running && anyRunning) {
            bool all = waitsToRead(interactor);
            for (Program& contestant : contestants) {
                if (contestant.running) all = waitsToRead(contestant) && all;
            }
            deadlockLooks = all ? deadlockLooks + 1 : 0;
            if (deadlockLooks >= 10) {
                kill(interactor, "deadlock");
                killContestants("deadlock");
                break;
            }
        }
        timespec pause{0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    if (options.fifo) {
        for (int p = 0; p < processes; ++p) {
            unlink(fromContestant[p].c_str());
            unlink(toContestant[p].c_str());
        }
        rmdir(folder.c_str());
    }
    report(interactor, started, pass);
    for (const Program& contestant : contestants) report(contestant, started, pass);
    if (interactor.killedFor != nullptr) {
        return strcmp(interactor.killedFor, "deadlock") == 0 ? 125 : 124;
    }
    if (WIFEXITED(interactor.status)) return WEXITSTATUS(interactor.status);
    return 128 + WTERMSIG(interactor.status);
}

// Moves the file to a new name, by a copy where the two lie on different
// file systems. False when it could not.
bool moveFile(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) == 0) return true;
    if (errno != EXDEV) return false;
    int in = open(from.c_str(), O_RDONLY);
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    bool ok = in >= 0 && out >= 0;
    char buffer[65536];
    for (ssize_t n; ok && (n = read(in, buffer, sizeof buffer)) != 0;) {
        ok = n > 0 && write(out, buffer, static_cast<std::size_t>(n)) == n;
    }
    if (in >= 0) close(in);
    if (out >= 0 && close(out) != 0) ok = false;
    return ok && unlink(from.c_str()) == 0;
}

// The passes of an ICPC multi-pass problem, as the judges run them: while
// a pass accepts (42) and leaves nextpass.in, the next one runs with it as
// the input, up to the limit.
int runPasses(const Options& options, std::vector<char*> interactorArgv, const std::vector<char*>& contestantArgv) {
    if (interactorArgv.size() < 4) {
        fprintf(stderr, "run-interactive: --multi-pass needs the interactor's <input> <answer> <feedback dir>\n");
        return 2;
    }
    std::string feedback = interactorArgv[3];
    if (feedback.empty() || feedback.back() != '/') feedback += '/';
    std::string nextPass = feedback + "nextpass.in";
    char pattern[] = "/tmp/run-interactive-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        perror("run-interactive: mkdtemp");
        return 126;
    }
    std::string folder = pattern, input;
    int exit = 0;
    for (int pass = 1;; ++pass) {
        exit = runOnce(options, interactorArgv, contestantArgv, "pass " + std::to_string(pass) + ": ");
        struct stat info;
        bool asked = stat(nextPass.c_str(), &info) == 0;
        if (!asked) break;
        if (exit != 42) {
            fprintf(stderr, "run-interactive: nextpass.in is left after exit %d of pass %d: a judge error\n", exit,
                    pass);
            exit = 123;
            break;
        }
        if (pass == options.passes) {
            fprintf(stderr, "run-interactive: pass %d asks for another, beyond %d passes: a judge error\n", pass,
                    options.passes);
            exit = 123;
            break;
        }
        input = folder + "/pass" + std::to_string(pass + 1) + ".in";
        if (!moveFile(nextPass, input)) {
            fprintf(stderr, "run-interactive: cannot move %s: %s\n", nextPass.c_str(), strerror(errno));
            exit = 126;
            break;
        }
        interactorArgv[1] = input.data();
    }
    for (int pass = 2; pass <= options.passes; ++pass) unlink((folder + "/pass" + std::to_string(pass) + ".in").c_str());
    rmdir(folder.c_str());
    return exit;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc && strncmp(argv[i], "--", 2) == 0 && argv[i][2] != 0; ++i) {
        std::string option = argv[i];
        if (option == "--fifo") {
            options.fifo = true;
        } else if (option == "--fifo-reading-first") {
            options.fifo = options.readingFirst = true;
        } else if (option == "--fifo-arguments") {
            options.fifo = options.fifoArguments = true;
        } else if (option == "--processes" && i + 1 < argc) {
            options.processes = atoi(argv[++i]);
            if (options.processes < 1 || options.processes > 64) usage();
        } else if (option == "--input" && i + 1 < argc) {
            options.input = argv[++i];
        } else if (option == "--time-limit" && i + 1 < argc) {
            options.timeLimit = atof(argv[++i]);
        } else if (option == "--grace" && i + 1 < argc) {
            options.grace = atof(argv[++i]) / 1000.0;
        } else if (option == "--multi-pass") {
            if (options.passes == 0) options.passes = 2;
        } else if (option == "--passes" && i + 1 < argc) {
            options.passes = atoi(argv[++i]);
            if (options.passes < 1) usage();
        } else {
            usage();
        }
    }
    if (options.passes != 0 && (options.fifo || options.processes > 1)) {
        fprintf(stderr,
                "run-interactive: passes are ICPC's, over pipes with one contestant: not with --fifo, "
                "--fifo-reading-first, --fifo-arguments or --processes\n");
        return 2;
    }
    if (options.processes > 1 && !options.fifo) {
        fprintf(stderr, "run-interactive: --processes needs --fifo, --fifo-reading-first or --fifo-arguments\n");
        return 2;
    }
    std::vector<char*> interactorArgv, contestantArgv;
    for (; i < argc && strcmp(argv[i], "--") != 0; ++i) interactorArgv.push_back(argv[i]);
    for (++i; i < argc; ++i) contestantArgv.push_back(argv[i]);
    if (interactorArgv.empty() || contestantArgv.empty()) usage();

    // The programs see a contestant that has gone as an ended pipe.
    signal(SIGPIPE, SIG_IGN);

    if (options.passes != 0) return runPasses(options, interactorArgv, contestantArgv);
    return runOnce(options, interactorArgv, contestantArgv, "");
}
