// The runner itself, against stand-in programs that misbehave on purpose.
#include <chrono>
#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "console_run.h"
#include "console_terminal.h"

namespace {

using namespace std::chrono_literals;

// Builds at least 4 << 20 bytes of input from decimal numbers, ending every seventh one (i = 0, 7,
// 14, ...) with a NUL byte instead of a newline. The echo must come back byte for byte, which
// needs input fed and output drained together.
TEST(Runner, FeedsAndDrainsLargeStreamsAtOnce) {
    std::string input;
    for (int i = 0; input.size() < (std::size_t{4} << 20); ++i) {
        input += std::to_string(i) + (i % 7 == 0 ? '\0' : '\n');
    }
    const console::RunResult result = console::run("fixture_echo", input);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, input);
}

// An 8 MiB input that the program never reads must not fail the run: the result is still clean and
// the output empty.
TEST(Runner, ProgramThatReadsNothingDoesNotKillTheTest) {
    const console::RunResult result =
        console::run("fixture_deaf", std::string(std::size_t{8} << 20, 'x'));
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, "");
}

// A 300 ms limit must set timedOut, make the run unclean and return well within 5 s of the start.
TEST(Runner, HangIsKilledAtTheTimeLimit) {
    console::RunOptions options;
    options.timeout = 300ms;
    const auto start = std::chrono::steady_clock::now();
    const console::RunResult result = console::run("fixture_hang", "", options);
    EXPECT_TRUE(result.timedOut);
    EXPECT_FALSE(console::finishedCleanly(result));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

// With a 1 MiB output cap, a program that keeps printing must be stopped with outputLimitHit set
// and count as failed.
TEST(Runner, EndlessOutputIsCappedAndFails) {
    console::RunOptions options;
    options.outputLimit = std::size_t{1} << 20;
    const console::RunResult result = console::run("fixture_flood", "", options);
    EXPECT_TRUE(result.outputLimitHit);
    EXPECT_FALSE(console::finishedCleanly(result));
}

// Three separate ways to be unclean: exit code 0 but text on standard error, exit code 3, and
// death by SIGABRT, reported in signal.
TEST(Runner, ReportsStandardErrorExitStatusAndSignal) {
    const console::RunResult complaint = console::run("fixture_complain", "");
    EXPECT_EQ(complaint.exitCode, 0);
    EXPECT_EQ(complaint.err, "something went wrong\n");
    EXPECT_FALSE(console::finishedCleanly(complaint));

    const console::RunResult exit3 = console::run("fixture_exit3", "");
    EXPECT_EQ(exit3.exitCode, 3);
    EXPECT_FALSE(console::finishedCleanly(exit3));

    const console::RunResult aborted = console::run("fixture_abort", "");
    EXPECT_EQ(aborted.signal, SIGABRT);
    EXPECT_FALSE(console::finishedCleanly(aborted));
}

// The prepared in.txt is given for each run, and result.files lists the directory afterwards. Two
// runs with identical expectations, left_over.txt included, require each run to start without the
// previous run's files.
TEST(Runner, EachRunHasAFreshDirectoryWithPreparedFiles) {
    console::RunOptions options;
    options.files["in.txt"] = "abc\n";
    for (int run = 0; run < 2; ++run) {
        const console::RunResult result = console::run("fixture_files", "", options);
        EXPECT_TRUE(console::finishedCleanly(result));
        EXPECT_EQ(result.out, "clean\n");
        const std::map<std::string, std::string> expected = {
            {"in.txt", "abc\n"}, {"left_over.txt", "x"}, {"out.txt", "read: abc\n"}};
        EXPECT_EQ(result.files, expected);
    }
}

TEST(Runner, EveryProgramIsRegisteredButNoFixture) {
    EXPECT_FALSE(console::programs().empty());
    for (const std::string& name : console::programs()) {
        // rfind with start position 0 can only match at the front, so this checks that no
        // registered name begins with "fixture_".
        EXPECT_EQ(name.rfind("fixture_", 0), std::string::npos) << name;
        EXPECT_FALSE(console::programPath(name).empty()) << name;
    }
}

// Under the 64 MiB address space limit, input "256" must print failed and "8" ok. Without the
// option "256" prints ok, so the failure comes from the limit.
TEST(Runner, AddressSpaceLimitHoldsInTheProgram) {
    console::RunOptions options;
    options.addressSpaceLimit = std::size_t{64} << 20;
    EXPECT_EQ(console::run("fixture_memory", "256\n", options).out, "failed\n");
    EXPECT_EQ(console::run("fixture_memory", "8\n", options).out, "ok\n");
    EXPECT_EQ(console::run("fixture_memory", "256\n").out, "ok\n");
}

class Typing : public console::TypingTest<console::Screen> {
  protected:
    // The first screen of fixture_prompt is expected to start with this word: tty for
    // Screen::Terminal, pipe otherwise.
    std::string where() const { return GetParam() == console::Screen::Terminal ? "tty" : "pipe"; }
};

// Each step pairs typed text with the screen expected once the program waits again; typing
// "b\n\nc\n" gets three answers, with the empty line shown as "[]".
TEST_P(Typing, StepsPassWhenEveryPromptShowsWhileTheProgramWaits) {
    // two lines typed at once are answered before the program waits again
    EXPECT_TRUE(console::typeDialogue("fixture_prompt",
                                      {{"", where() + "\n> "},
                                       {"a\n", "[a]\n> "},
                                       {"b\n\nc\n", "[b]\n> []\n> [c]\n> "},
                                       {"q\n", ""}},
                                      GetParam()));
}

TEST_P(Typing, EndOfInputAtAPrompt) {
    EXPECT_TRUE(console::typeDialogue(
        "fixture_prompt", {{"", where() + "\n> "}, {"a\n", "[a]\n> "}, {console::kEndOfInput, ""}},
        GetParam()));
}

// The third field set to true turns the expected text into a pattern, so (tty|pipe) fits either
// screen.
TEST_P(Typing, PatternStepsMatchWhatThePlatformDecides) {
    EXPECT_TRUE(console::typeDialogue("fixture_prompt", {{"", "(tty|pipe)\n> ", true}, {"q\n", ""}},
                                      GetParam()));
}

// The failure must name its cause, a prompt not shown while the program waits for input, and must
// arrive within 5 s.
TEST_P(Typing, PromptHeldInABufferFails) {
    const auto start = std::chrono::steady_clock::now();
    const ::testing::AssertionResult result = console::typeDialogue(
        "fixture_holdback", {{"", where() + "\n> "}, {"q\n", ""}}, GetParam());
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("while the program waits for input"),
              std::string::npos)
        << result.message();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_P(Typing, WrongScreenEarlyEndAndMissingEndFail) {
    // another text on the screen
    EXPECT_FALSE(console::typeDialogue(
        "fixture_prompt", {{"", where() + "\n> "}, {"a\n", "[b]\n> "}, {"q\n", ""}}, GetParam()));
    // the program ends at a step where it should wait
    EXPECT_FALSE(console::typeDialogue(
        "fixture_prompt", {{"", where() + "\n> "}, {"q\n", ""}, {"a\n", "[a]\n> "}}, GetParam()));
    // the program still waits after the last step
    EXPECT_FALSE(console::typeDialogue("fixture_prompt",
                                       {{"", where() + "\n> "}, {"a\n", "[a]\n> "}}, GetParam()));
    // a program that does not end well
    EXPECT_FALSE(console::typeDialogue("fixture_exit3", {{"", ""}}, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Screens, Typing, ::testing::ValuesIn(console::kScreens),
                         ::testing::PrintToStringParamName());

} // namespace
