// Every registered program, fed input it does not expect, must end with 0 in time
// and leave standard error empty (the sanitizers report there).
#include <chrono>
#include <cstddef>
#include <iterator>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "console_run.h"

namespace {

struct HostileInput {
    const char* name;
    std::string text;
};

std::string thousandNumbers() {
    std::string text;
    for (int i = 1; i <= 1000; ++i) {
        text += std::to_string(i) + "\n";
    }
    return text;
}

std::string binaryBytes() {
    std::string text;
    for (int round = 0; round < 4; ++round) {
        for (int byte = 0; byte < 256; ++byte) {
            text += static_cast<char>(byte);
        }
        text += std::string(16, '\0') + std::string(16, '\xff');
    }
    return text;
}

const HostileInput kInputs[] = {
    {"NoInput", ""},
    {"BlankLines", "\n\n\n\n\n\n\n\n"},
    {"Letters", "abc\nxyz qwe\nslova\n"},
    {"BeyondIntPositive", "99999999999\n99999999999 99999999999\n"},
    {"BeyondIntNegative", "-99999999999\n-99999999999 -99999999999\n"},
    {"MegabyteLine", std::string(std::size_t{1} << 20, 'x')},
    {"BinaryBytes", binaryBytes()},
    {"ThousandNumbers", thousandNumbers()},
    {"SentinelAlone", "0\n"},
};

// A case is a program and the index of its input, so that no case copies the megabyte line.
using Case = std::tuple<std::string, std::size_t>;

class Robustness : public ::testing::TestWithParam<Case> {};

TEST_P(Robustness, EndsCleanly) {
    const std::string& program = std::get<0>(GetParam());
    const HostileInput& input = kInputs[std::get<1>(GetParam())];
    // Generous: a program that seeks byte by byte through a 1 MiB file needs seconds.
    console::RunOptions options;
    options.timeout = std::chrono::seconds(60);
    const console::RunResult result = console::run(program, input.text, options);
    EXPECT_TRUE(console::finishedCleanly(result)) << program << " on " << input.name;
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, Robustness,
                         ::testing::Combine(::testing::ValuesIn(console::programs()),
                                            ::testing::Range<std::size_t>(0, std::size(kInputs))),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::get<0>(info.param) + "_" +
                                    kInputs[std::get<1>(info.param)].name;
                         });

} // namespace
