/*
 * Drives a program step by step as someone typing at it would, through a pseudo-terminal or a
 * pipe. After each step it checks that the screen shows what is expected at the moment the program
 * waits for more input. A Session forks the program and owns the keyboard and screen descriptors,
 * and its watch collects output and notices the exit. Waiting is judged from /proc: the program
 * must be blocked in read on descriptor 0 with nothing left unread, and must have gone to sleep
 * since the typing. typeDialogue steps through the dialogue under one deadline and a patience
 * window, then demands exit status 0 and an empty stderr.
 */
#include "console_terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "process.h"

namespace console {

using namespace detail;

namespace {

std::string procFile(pid_t pid, const char* name) {
    // E.g. pid 1234 and "status" give "/proc/1234/status".
    return "/proc/" + std::to_string(pid) + "/" + name;
}

// True while the process is blocked in read() on its standard input.
bool readingStandardInput(pid_t pid) {
    std::ifstream in(procFile(pid, "syscall"));
    long number = -1;
    std::string fd;
    // The file starts with the system call number and then its first argument in hex, so a read on
    // descriptor 0 shows SYS_read followed by 0x0. A process not blocked in a call does not show a
    // number first, so the read fails and the result is false.
    return static_cast<bool>(in >> number >> fd) && number == SYS_read && fd == "0x0";
}

// How many times the process has gone to sleep; it grows each time it blocks again.
long voluntarySwitches(pid_t pid) {
    std::ifstream in(procFile(pid, "status"));
    const std::string key = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(in, line);) {
        // rfind at position 0 only tests the prefix, so "voluntary_ctxt_switches:\t12" gives 12;
        // stol skips the tab.
        if (line.rfind(key, 0) == 0) {
            return std::stol(line.substr(key.size()));
        }
    }
    // -1 when the file is gone or has no such line. waiting() compares this value against the
    // count taken before the step.
    return -1;
}

// Bytes typed but not read yet (on a terminal: in complete lines).
int unreadBytes(int fd) {
    int count = 0;
    // -1 when the ioctl fails.
    return ioctl(fd, FIONREAD, &count) == 0 ? count : -1;
}

void setNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// A second descriptor for the same file, closed in the program.
int duplicate(int fd) {
    return fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

// Owns one descriptor (-1 for none) and closes it on destruction or reset. Copying is deleted so
// no descriptor is closed twice.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes the held descriptor before taking the new one; reset() with no argument only closes.
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

  private:
    int fd_;
};

// The program under test with its keyboard and its screen.
class Session {
  public:
    // Everything the child needs is set up before fork. Afterwards the parent closes every Pipe
    // end except stderr's read end, and keeps only its Descriptor copies.
    Session(const std::string& path, Screen screen, const RunOptions& options)
        : screen_kind_(screen) {
        ignoreSigpipe();
        prepare(dir_.path(), options);
        if (screen == Screen::Terminal) {
            openTerminal();
        } else {
            // the read end of the keyboard pipe stays open here too, to count what is unread
            keyboard_.reset(duplicate(in_.fd[1]));
            pending_.reset(duplicate(in_.fd[0]));
            screen_.reset(duplicate(out_.fd[0]));
            childIn_ = in_.fd[0];
            childOut_ = out_.fd[1];
        }
        pid_ = fork();
        if (pid_ < 0) {
            throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
        }
        if (pid_ == 0) {
            // On a terminal the child starts a new session and makes the terminal its controlling
            // terminal. If either step fails it exits with 127 without running the program.
            if (screen == Screen::Terminal &&
                (setsid() < 0 || ioctl(childIn_, TIOCSCTTY, 0) != 0)) {
                _exit(127);
            }
            execChild(path, dir_.path(), childIn_, childOut_, err_.fd[1],
                      options.addressSpaceLimit);
        }
        // In pipe mode these are already duplicated, and terminal mode does not use them.
        in_.closeEnd(0);
        in_.closeEnd(1);
        out_.closeEnd(0);
        out_.closeEnd(1);
        err_.closeEnd(1);
        // Non-blocking, so watch can drain whatever is there without hanging when nothing is.
        setNonBlocking(screen_.get());
        setNonBlocking(err_.fd[0]);
    }

    // A session left before the program ended, e.g. on a failed step, kills and reaps it so it
    // does not outlive the test.
    ~Session() {
        if (!ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void type(const std::string& text) {
        // In pipe mode, end of input means closing the keyboard. In terminal mode, kEndOfInput is
        // written like any other text.
        if (text == kEndOfInput && screen_kind_ == Screen::Pipe) {
            keyboard_.reset(); // the program reads to the end of the pipe
            return;
        }
        std::size_t written = 0;
        // Blocking write loop: a partial write continues where it stopped, EINTR retries, and any
        // other error throws.
        while (written < text.size()) {
            const ssize_t n =
                ::write(keyboard_.get(), text.data() + written, text.size() - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            } else if (n < 0 && errno != EINTR) {
                throw std::runtime_error(std::string("typing: ") + std::strerror(errno));
            }
        }
    }

    // Collects output for up to `ms` milliseconds and notices the end of the program.
    void watch(int ms) {
        pollfd fds[2] = {{screen_.get(), POLLIN, 0}, {err_.fd[0], POLLIN, 0}};
        // Waits up to ms for either pipe to have data, leaving stderr out once it is closed. The
        // drains then run whether or not poll saw anything.
        poll(fds, err_.fd[0] >= 0 ? 2 : 1, ms);
        // The result is ignored, so the screen stays open and polled for the whole session.
        drain(screen_.get(), shown_);
        if (err_.fd[0] >= 0 && !drain(err_.fd[0], err_text_)) {
            err_.closeEnd(0);
        }
        // Once the child is reaped, waitpid is not called again, so status_ keeps its final
        // status.
        if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) {
            ended_ = true;
        }
    }

    // Blocked reading standard input with nothing typed left, and gone to sleep at least once
    // since `switches` was taken (so that it has seen what was typed after that).
    bool waiting(long switches) const {
        // All four conditions must hold. The switch count must be above the one from before
        // typing, which excludes a read that was already blocked before the new text arrived.
        return !ended_ && unreadBytes(pending_.get()) == 0 && readingStandardInput(pid_) &&
               voluntarySwitches(pid_) > switches;
    }

    void finishErrors(Clock::time_point deadline) {
        // Keeps draining stderr in 10 ms steps until it reaches end of file or the deadline.
        while (err_.fd[0] >= 0 && millisecondsLeft(deadline) > 0) {
            watch(10);
        }
    }

    long switches() const { return voluntarySwitches(pid_); }
    pid_t pid() const { return pid_; }
    bool ended() const { return ended_; }
    int status() const { return status_; }
    const std::string& shown() const { return shown_; }
    const std::string& errors() const { return err_text_; }

  private:
    void openTerminal() {
        // posix_openpt gives the master side; grantpt, unlockpt and ptsname_r make the slave side
        // openable by its name.
        terminal_.reset(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
        char name[128];
        if (terminal_.get() < 0 || grantpt(terminal_.get()) != 0 ||
            unlockpt(terminal_.get()) != 0 || ptsname_r(terminal_.get(), name, sizeof name) != 0) {
            throw std::runtime_error(std::string("pseudo-terminal: ") + std::strerror(errno));
        }
        // The slave side is kept in pending_ so unreadBytes can count what the program has not
        // read yet, and it becomes the program's standard input and output.
        pending_.reset(open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
        termios settings{};
        if (pending_.get() < 0 || tcgetattr(pending_.get(), &settings) != 0) {
            throw std::runtime_error(std::string("terminal: ") + std::strerror(errno));
        }
        // lines are still edited and handed over whole, as typed; only the echo is off and
        // line breaks reach the screen as written
        settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
        settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        tcsetattr(pending_.get(), TCSANOW, &settings);
        // Keyboard and screen are both the master: what is written there is typed, and what is
        // read there is shown.
        keyboard_.reset(duplicate(terminal_.get()));
        screen_.reset(duplicate(terminal_.get()));
        // Standard error still goes through err_'s pipe, so it never mixes with the screen.
        childIn_ = pending_.get();
        childOut_ = pending_.get();
    }

    Screen screen_kind_;
    TempDir dir_;
    Pipe in_, out_, err_;
    // terminal_ is set only in terminal mode. keyboard_ is where type writes, screen_ is where
    // watch reads, and pending_ is the program's read side used to count unread bytes.
    Descriptor terminal_, keyboard_, screen_, pending_;
    int childIn_ = -1;
    int childOut_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
    // Grows over the whole session; each step looks only at what was added after it began.
    std::string shown_;
    std::string err_text_;
};

std::string quoted(const std::string& text) {
    // googletest's printer shows text in quotes, with line breaks and other special characters
    // escaped.
    return ::testing::PrintToString(text);
}

std::string exitText(int status) {
    if (WIFEXITED(status)) {
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return std::string("signal ") + strsignal(WTERMSIG(status));
    }
    return "unknown status";
}

} // namespace

void PrintTo(Screen screen, std::ostream* os) {
    *os << (screen == Screen::Terminal ? "Terminal" : "Pipe");
}

bool canWatchReads() {
    // True when /proc/self/syscall can be read and starts with a number, which
    // readingStandardInput relies on.
    std::ifstream in("/proc/self/syscall");
    long number = -1;
    return static_cast<bool>(in >> number);
}

::testing::AssertionResult typeDialogue(const std::string& name,
                                        const std::vector<TypedStep>& steps, Screen screen,
                                        const RunOptions& options) {
    const std::string path = programPath(name);
    // programPath has already reported an unknown name; an empty step list fails here too.
    if (path.empty() || steps.empty()) {
        return ::testing::AssertionFailure() << "nothing to type into " << name;
    }
    Session session(path, screen, options);
    const auto deadline = Clock::now() + options.timeout;
    // how long the screen may stay wrong while the program waits or after it has ended,
    // since a terminal hands over what was written a little later
    const auto patience = std::chrono::milliseconds(2000);

    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TypedStep& step = steps[i];
        const bool last = i + 1 == steps.size();
        // The first step has no earlier count, so -1 lets any readable count satisfy waiting().
        const long switchesBefore = i == 0 ? -1 : session.switches();
        // Only output that appears after this point counts for the step; for the first step that
        // is everything since the start.
        const std::size_t from = session.shown().size();
        session.type(step.typed);
        // With step.pattern the expected text is a regular expression that must match all of the
        // new output; otherwise the text must be equal.
        const std::optional<std::regex> pattern =
            step.pattern ? std::optional<std::regex>(step.shown) : std::nullopt;

        bool wrong = false; // the program waits or has ended with another screen
        Clock::time_point wrongSince;
        std::string wrongScreen;
        // Each pass waits up to 2 ms for output. The step is done when the screen matches and the
        // program waits, or, at the last step, has ended.
        for (;;) {
            session.watch(2);
            const std::string now = session.shown().substr(from);
            const bool matches = pattern ? std::regex_match(now, *pattern) : now == step.shown;
            const bool waiting = session.waiting(switchesBefore);
            const auto where = [&] {
                return "step " + std::to_string(i + 1) + " of " + name + ", typed " +
                       quoted(step.typed) + ": ";
            };
            // A program that exits before its last step cannot read the rest, so this fails at
            // once without the patience window.
            if (session.ended() && !last) {
                return ::testing::AssertionFailure()
                       << where() << "the program ended (" << exitText(session.status())
                       << ") instead of waiting for input; the screen shows " << quoted(now)
                       << "\nstderr: " << session.errors();
            }
            if (matches && ((!last && waiting) || (last && session.ended()))) {
                break;
            }
            // A wrong screen, while the program waits or after it ended, fails only once it has
            // stayed the same for patience. Any change restarts the clock, e.g. a prompt arriving
            // in two parts.
            if (waiting || session.ended()) {
                if (!wrong || wrongScreen != now) {
                    wrong = true;
                    wrongSince = Clock::now();
                    wrongScreen = now;
                } else if (Clock::now() - wrongSince > patience) {
                    return ::testing::AssertionFailure()
                           << where()
                           << (session.ended() ? "when the program ended"
                                               : "while the program waits for input")
                           << " the screen shows " << quoted(now) << "\ninstead of "
                           << quoted(step.shown);
                }
            } else {
                // While the program is still running the screen may be incomplete, so no mismatch
                // is counted.
                wrong = false;
            }
            // Measured over the whole session's output, not just this step's.
            if (session.shown().size() > options.outputLimit) {
                return ::testing::AssertionFailure() << where() << "more output than the limit";
            }
            // One deadline covers all steps together, so a slow step leaves less time for the
            // rest.
            if (Clock::now() > deadline) {
                return ::testing::AssertionFailure()
                       << where() << "the time limit passed; the screen shows " << quoted(now)
                       << " and the program "
                       << (session.ended() ? "has ended"
                           : waiting       ? "waits for input"
                                           : "is still running")
                       << "; expected " << quoted(step.shown);
            }
        }
    }

    // The program has ended; what it wrote on stderr last may still be in the pipe.
    session.finishErrors(deadline);
    // The last step finishes only after the program has ended, so this is its real exit status.
    const int status = session.status();
    // The same test finishedCleanly applies to plain runs: exit status 0 and nothing on stderr.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !session.errors().empty()) {
        return ::testing::AssertionFailure()
               << name << " ended with " << exitText(status) << "\nstderr:\n"
               << session.errors();
    }
    return ::testing::AssertionSuccess();
}

} // namespace console
