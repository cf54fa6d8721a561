/*
 * Supplies the building blocks a runner uses around a child program. It makes close-on-exec pipes
 * and a private temporary working directory that is removed recursively. It fills that directory
 * from the options before the run and reads its regular files back afterwards. It sets up the
 * child between fork and exec, and it reads output against a deadline. SIGPIPE is ignored once in
 * the test process and set back to default in the child, so only the test survives a vanished
 * reader.
 */
#include "process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace console::detail {

namespace fs = std::filesystem;

Pipe::Pipe() {
    // O_CLOEXEC keeps stray pipe ends out of the executed program; the ends that execChild dup2s
    // onto 0 to 2 do not inherit the flag and stay open.
    if (pipe2(fd, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    }
}

Pipe::~Pipe() {
    closeEnd(0);
    closeEnd(1);
}

void Pipe::closeEnd(int i) {
    // Resetting to -1 makes a second close, such as the destructor's after an explicit closeEnd,
    // do nothing, instead of closing a descriptor number that may have been reused.
    if (fd[i] >= 0) {
        ::close(fd[i]);
        fd[i] = -1;
    }
}

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "console-run-XXXXXX").string();
    // mkdtemp overwrites the trailing XXXXXX in place, so the buffer itself is passed and then
    // kept as the path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing; anything that cannot be removed
    // is left behind silently.
    fs::remove_all(path_, ec);
}

void ignoreSigpipe() {
    // A function-local static runs its initializer once, even with concurrent first calls.
    static const bool done = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}

void prepare(const fs::path& dir, const RunOptions& options) {
    for (const auto& [file, contents] : options.files) {
        // Files are written before the prepare hook runs, so the hook sees them and may change
        // them.
        std::ofstream(dir / file, std::ios::binary) << contents;
    }
    if (options.prepare) {
        options.prepare(dir);
    }
}

std::map<std::string, std::string> filesIn(const fs::path& dir) {
    std::map<std::string, std::string> files;
    // Only top-level regular files are read; subdirectories and their contents are skipped.
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().filename().string()] = bytes.str();
        }
    }
    return files;
}

void execChild(const std::string& path, const fs::path& dir, int in, int out, int err,
               std::size_t addressSpaceLimit) {
    // A failed redirect or chdir exits with 127, the same status as a failed exec; _exit skips the
    // copied process's atexit handlers and stdio flushing.
    if (dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 ||
        dup2(err, STDERR_FILENO) < 0 || chdir(dir.c_str()) != 0) {
        _exit(127);
    }
    if (addressSpaceLimit != 0) {
        // A limit of 0 means none; otherwise the soft and hard limits are both set, so the program
        // cannot raise them.
        const rlimit limit{addressSpaceLimit, addressSpaceLimit};
        if (setrlimit(RLIMIT_AS, &limit) != 0) {
            _exit(127);
        }
    }
    // An ignored signal disposition survives exec, so the default is restored before running the
    // program.
    signal(SIGPIPE, SIG_DFL);
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    execv(path.c_str(), argv);
    _exit(127);
}

int millisecondsLeft(Clock::time_point deadline) {
    // The result is clamped at 0: a deadline 1500 ms ahead gives 1500, and a passed one gives 0
    // rather than a negative wait.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

bool drain(int fd, std::string& sink) {
    char buffer[65536];
    // bounded, so that a program that never stops writing cannot keep the caller here
    for (int round = 0; round < 16; ++round) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            sink.append(buffer, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            // A retry after EINTR still uses up one of the 16 rounds.
            continue;
        } else {
            // EAGAIN: nothing more for now; 0 or another error (EIO on a terminal): closed
            return n < 0 && errno == EAGAIN;
        }
    }
    // The cap was reached with the writer possibly still open, so this reports not closed.
    return true;
}

} // namespace console::detail
