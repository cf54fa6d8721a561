/*
 * Looks up a registered program's path and runs it in a temporary directory, feeding standard
 * input while collecting standard output and error through non-blocking pipes in one poll loop.
 * The child is then reaped, and its exit code or signal and the files it left are recorded. A run
 * that passes its time or output limit is ended with SIGKILL. smallestAddressSpace calls run
 * repeatedly to bisect an address-space limit, and output wraps run with the finishedCleanly
 * check.
 */
#include "console_run.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "process.h"

namespace console {

// Filled in by the generated program table: the programs, and the runner's own stand-ins.
extern const std::vector<std::pair<std::string, std::string>> kProgramTable;
// programPath searches this table after kProgramTable, so these names can be run but are not
// listed by programs().
extern const std::vector<std::pair<std::string, std::string>> kFixtureTable;

using namespace detail;

void PrintTo(const Dialogue& dialogue, std::ostream* os) {
    *os << dialogue.name;
}

const std::vector<std::string>& programs() {
    // Built on the first call and reused afterwards. It holds only kProgramTable names, in table
    // order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (const auto& entry : kProgramTable) {
            result.push_back(entry.first);
        }
        return result;
    }();
    return names;
}

std::string programPath(const std::string& name) {
    // kProgramTable is searched first, so a name found in both tables resolves to the program's
    // path.
    for (const auto* table : {&kProgramTable, &kFixtureTable}) {
        for (const auto& entry : *table) {
            if (entry.first == name) {
                return entry.second;
            }
        }
    }
    // ADD_FAILURE marks the test failed but lets it go on; run checks for the empty path.
    ADD_FAILURE() << "no program named " << name << " is registered with the build";
    return "";
}

RunResult run(const std::string& name, const std::string& input, const RunOptions& options) {
    RunResult result;
    const std::string path = programPath(name);
    // The test has already failed, and the default result (exitCode -1, empty outputs) comes back
    // without starting anything.
    if (path.empty()) {
        return result;
    }
    ignoreSigpipe();

    TempDir dir;
    prepare(dir.path(), options);

    Pipe in, out, err;
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        execChild(path, dir.path(), in.fd[0], out.fd[1], err.fd[1], options.addressSpaceLimit);
    }
    // The parent closes the child's ends. Without closing out's and err's write ends here, the
    // read ends would never reach end of file and the loop would wait until the timeout.
    in.closeEnd(0);
    out.closeEnd(1);
    err.closeEnd(1);

    // Feed standard input and drain both outputs at the same time.
    for (const int fd : {in.fd[1], out.fd[0], err.fd[0]}) {
        // Non-blocking, so a long input write or a pipe drain never stalls the loop while another
        // pipe needs service.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    std::size_t written = 0;
    // With nothing to feed, input is closed at once, so the program's first read sees end of file.
    if (input.empty()) {
        in.closeEnd(1);
    }
    const auto deadline = Clock::now() + options.timeout;
    bool killed = false;
    // Runs until both output pipes are closed. fds is rebuilt each pass from the ends still open,
    // so a closed end drops out of poll.
    while (out.fd[0] >= 0 || err.fd[0] >= 0) {
        pollfd fds[3];
        nfds_t count = 0;
        if (in.fd[1] >= 0) {
            fds[count++] = {in.fd[1], POLLOUT, 0};
        }
        if (out.fd[0] >= 0) {
            fds[count++] = {out.fd[0], POLLIN, 0};
        }
        if (err.fd[0] >= 0) {
            fds[count++] = {err.fd[0], POLLIN, 0};
        }
        const int left = millisecondsLeft(deadline);
        if (left == 0) {
            result.timedOut = true;
            break;
        }
        // A signal interrupting poll just starts the pass again.
        if (poll(fds, count, left) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (fds[i].revents == 0) {
                continue;
            }
            if (fds[i].fd == in.fd[1]) {
                // Only the part not yet written is offered; e.g. after 10 of 100 bytes, the next
                // POLLOUT offers the remaining 90.
                const ssize_t n = ::write(in.fd[1], input.data() + written, input.size() - written);
                if (n > 0) {
                    written += static_cast<std::size_t>(n);
                }
                // EAGAIN and EINTR wait for the next pass. Any other error, such as the program
                // having closed its input, stops the feeding.
                if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                    in.closeEnd(1); // all fed, or the program no longer reads
                }
            } else if (fds[i].fd == out.fd[0] && !drain(out.fd[0], result.out)) {
                out.closeEnd(0);
            } else if (fds[i].fd == err.fd[0] && !drain(err.fd[0], result.err)) {
                err.closeEnd(0);
            }
        }
        // Both streams count together, checked after each pass, so the total can pass the limit by
        // what one pass read.
        if (result.out.size() + result.err.size() > options.outputLimit) {
            result.outputLimitHit = true;
            break;
        }
    }
    in.closeEnd(1);

    // Both outputs are closed (or a limit was hit): collect the exit status.
    int status = 0;
    // A child that was killed is waited for with blocking. Otherwise waitpid checks with WNOHANG
    // every millisecond; once the deadline passes, timedOut is set and the next turn kills the
    // child.
    for (;;) {
        if (result.timedOut || result.outputLimitHit) {
            kill(pid, SIGKILL);
            killed = true;
        }
        const pid_t done = waitpid(pid, &status, killed ? 0 : WNOHANG);
        if (done == pid) {
            break;
        }
        if (done < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
        }
        if (millisecondsLeft(deadline) == 0) {
            result.timedOut = true;
        } else {
            usleep(1000);
        }
    }
    // A status that is neither an exit nor a signal leaves exitCode -1 and signal 0.
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    // Read before TempDir's destructor removes the directory on return.
    result.files = filesIn(dir.path());
    return result;
}

std::size_t smallestAddressSpace(const std::string& name, const std::string& input) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // A run counts as clean only with exit code 0 and nothing on stderr.
    const auto exitsCleanly = [&](std::size_t pages) {
        RunOptions options;
        options.addressSpaceLimit = pages * page;
        const RunResult result = run(name, input, options);
        return result.exitCode == 0 && result.err.empty();
    };
    std::size_t tooSmall = 16; // not even the loader fits
    // Bisection keeps tooSmall failing and enough passing. With 4096-byte pages, enough starts at
    // 262144 pages (1 GiB) and each run halves the gap, so about 18 runs bring it down to one
    // page.
    std::size_t enough = (std::size_t{1} << 30) / page;
    if (!exitsCleanly(enough)) {
        ADD_FAILURE() << name << " does not exit cleanly even in 1 GiB of address space";
        return 0;
    }
    while (enough - tooSmall > 1) {
        const std::size_t middle = tooSmall + (enough - tooSmall) / 2;
        (exitsCleanly(middle) ? enough : tooSmall) = middle;
    }
    return enough * page;
}

::testing::AssertionResult finishedCleanly(const RunResult& result) {
    // The checks run from the run being cut short to how it ended, so only the first reason found
    // is reported. Any stderr text fails the run even with exit status 0.
    if (result.timedOut) {
        return ::testing::AssertionFailure() << "the program did not finish within its time limit";
    }
    if (result.outputLimitHit) {
        return ::testing::AssertionFailure() << "the program wrote more than the output limit ("
                                             << result.out.size() << " bytes so far)";
    }
    if (result.signal != 0) {
        return ::testing::AssertionFailure() << "the program was ended by signal " << result.signal
                                             << " (" << strsignal(result.signal) << ")\nstderr:\n"
                                             << result.err;
    }
    if (result.exitCode != 0) {
        return ::testing::AssertionFailure()
               << "the program exited with " << result.exitCode << "\nstderr:\n"
               << result.err;
    }
    if (!result.err.empty()) {
        return ::testing::AssertionFailure() << "the program wrote to stderr:\n" << result.err;
    }
    return ::testing::AssertionSuccess();
}

std::string output(const std::string& name, const std::string& input) {
    // Uses the default RunOptions: a 10 s timeout, a 16 MiB output limit and no address-space
    // limit.
    RunResult result = run(name, input);
    // EXPECT lets the caller still compare the returned output, so a failed run reports both
    // problems.
    EXPECT_TRUE(finishedCleanly(result)) << "program " << name;
    return result.out;
}

} // namespace console
