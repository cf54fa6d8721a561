// Pieces shared by the runners: pipes, the temporary working directory, the child's set-up.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include "console_run.h"

namespace console::detail {

using Clock = std::chrono::steady_clock;

struct Pipe {
    int fd[2] = {-1, -1};
    Pipe();
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void closeEnd(int i);
};

// A fresh empty temporary directory, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Writing into a pipe whose reader is gone fails with EPIPE instead of killing the test.
void ignoreSigpipe();

// Fills a working directory as the options say.
void prepare(const std::filesystem::path& dir, const RunOptions& options);

// The regular files in a directory: name -> contents.
std::map<std::string, std::string> filesIn(const std::filesystem::path& dir);

// In the child, between fork and exec (async-signal-safe calls only): standard streams,
// working directory, address-space limit, default SIGPIPE; then runs the program.
[[noreturn]] void execChild(const std::string& path, const std::filesystem::path& dir, int in,
                            int out, int err, std::size_t addressSpaceLimit);

int millisecondsLeft(Clock::time_point deadline);

// Reads what is there (from a non-blocking descriptor); false once the writer has closed it.
bool drain(int fd, std::string& sink);

} // namespace console::detail
