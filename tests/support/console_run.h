// Runs a built console program as a real process and captures what it does.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace console {

struct RunOptions {
    // Files written into the fresh working directory before the program starts.
    std::map<std::string, std::string> files;
    // Any further preparation of the working directory (a folder in a file's place, ...).
    std::function<void(const std::filesystem::path&)> prepare;
    // A run still going after this long is killed and fails.
    std::chrono::milliseconds timeout{10000};
    // Standard output and standard error together; a run that writes more is killed.
    std::size_t outputLimit = std::size_t{16} << 20;
    // The program's address space in bytes (setrlimit RLIMIT_AS); 0 leaves it unlimited.
    std::size_t addressSpaceLimit = 0;
};

// True when the programs are built with the sanitizers, which reserve address space of
// their own, so that a limit on it tells nothing about the program.
inline constexpr bool kProgramsSanitized = CONSOLE_PROGRAMS_SANITIZED;

struct RunResult {
    std::string out;             // standard output, byte for byte
    std::string err;             // standard error, byte for byte
    int exitCode = -1;           // the exit status, when the program exited
    int signal = 0;              // the signal that ended it, if one did
    bool timedOut = false;       // killed at the time limit
    bool outputLimitHit = false; // killed for writing too much
    // Regular files left in the working directory: name -> contents.
    std::map<std::string, std::string> files;
};

// One case of a table-driven dialogue test: its name, what is typed, and the whole output.
struct Dialogue {
    const char* name;
    std::string input;
    std::string expected;
};

// Shows a dialogue by its name in test listings and failure messages.
void PrintTo(const Dialogue& dialogue, std::ostream* os);

// Names each instance of a parameterised test after its case's `name` field:
// INSTANTIATE_TEST_SUITE_P(Dialogues, Suite, ::testing::ValuesIn(kCases), console::NameOf());
struct NameOf {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// Names of all programs registered by the build, in registration order.
const std::vector<std::string>& programs();

// Path of a built program; fails the calling test and returns "" for an unknown name.
std::string programPath(const std::string& name);

// Runs the program `name` in a fresh empty temporary directory (removed afterwards),
// with `input` as its standard input.
RunResult run(const std::string& name, const std::string& input, const RunOptions& options = {});

// The smallest address-space limit, in whole pages, under which the program answers `input`
// and exits with 0 (found by bisection, so a few dozen short runs).
std::size_t smallestAddressSpace(const std::string& name, const std::string& input);

// Success when the run exited with 0 within its limits and wrote nothing on standard error.
::testing::AssertionResult finishedCleanly(const RunResult& result);

// Runs the program, expects it to finish cleanly, and returns its standard output.
std::string output(const std::string& name, const std::string& input);

} // namespace console
