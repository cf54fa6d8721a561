#include "console_run.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace console {

// Filled in by the generated program table: the programs, and the runner's own stand-ins.
extern const std::vector<std::pair<std::string, std::string>> kProgramTable;
extern const std::vector<std::pair<std::string, std::string>> kFixtureTable;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() {
        if (pipe2(fd, O_CLOEXEC) != 0) {
            throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
        }
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    void closeEnd(int i) {
        if (fd[i] >= 0) {
            ::close(fd[i]);
            fd[i] = -1;
        }
    }
};

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "console-run-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
        }
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

void ignoreSigpipe() {
    static const bool done = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

[[noreturn]] void startChild(const std::string& path, const fs::path& dir, int in, int out,
                             int err) {
    // Only async-signal-safe calls between fork and exec.
    if (dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 ||
        dup2(err, STDERR_FILENO) < 0 || chdir(dir.c_str()) != 0) {
        _exit(127);
    }
    signal(SIGPIPE, SIG_DFL);
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    execv(path.c_str(), argv);
    _exit(127);
}

int millisecondsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

} // namespace

void PrintTo(const Dialogue& dialogue, std::ostream* os) {
    *os << dialogue.name;
}

const std::vector<std::string>& programs() {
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
    for (const auto* table : {&kProgramTable, &kFixtureTable}) {
        for (const auto& entry : *table) {
            if (entry.first == name) {
                return entry.second;
            }
        }
    }
    ADD_FAILURE() << "no program named " << name << " is registered with the build";
    return "";
}

RunResult run(const std::string& name, const std::string& input, const RunOptions& options) {
    RunResult result;
    const std::string path = programPath(name);
    if (path.empty()) {
        return result;
    }
    ignoreSigpipe();

    TempDir dir;
    for (const auto& [file, contents] : options.files) {
        writeFile(dir.path() / file, contents);
    }
    if (options.prepare) {
        options.prepare(dir.path());
    }

    Pipe in, out, err;
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        startChild(path, dir.path(), in.fd[0], out.fd[1], err.fd[1]);
    }
    in.closeEnd(0);
    out.closeEnd(1);
    err.closeEnd(1);

    // Feed standard input and drain both outputs at the same time.
    fcntl(in.fd[1], F_SETFL, fcntl(in.fd[1], F_GETFL) | O_NONBLOCK);
    std::size_t written = 0;
    if (input.empty()) {
        in.closeEnd(1);
    }
    const auto deadline = Clock::now() + options.timeout;
    bool killed = false;
    char buffer[65536];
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
                const ssize_t n = ::write(in.fd[1], input.data() + written, input.size() - written);
                if (n > 0) {
                    written += static_cast<std::size_t>(n);
                }
                if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                    in.closeEnd(1); // all fed, or the program no longer reads
                }
                continue;
            }
            Pipe& source = fds[i].fd == out.fd[0] ? out : err;
            std::string& sink = fds[i].fd == out.fd[0] ? result.out : result.err;
            const ssize_t n = ::read(source.fd[0], buffer, sizeof buffer);
            if (n > 0) {
                sink.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                source.closeEnd(0);
            }
        }
        if (result.out.size() + result.err.size() > options.outputLimit) {
            result.outputLimitHit = true;
            break;
        }
    }
    in.closeEnd(1);

    // Both outputs are closed (or a limit was hit): collect the exit status.
    int status = 0;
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
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }

    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.is_regular_file()) {
            result.files[entry.path().filename().string()] = readFile(entry.path());
        }
    }
    return result;
}

::testing::AssertionResult finishedCleanly(const RunResult& result) {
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
    RunResult result = run(name, input);
    EXPECT_TRUE(finishedCleanly(result)) << "program " << name;
    return result.out;
}

} // namespace console
