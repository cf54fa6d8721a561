// Types a dialogue into a running program line by line, as a person would, and checks what
// the screen shows each time the program stops to wait for input.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console_run.h"

namespace console {

// Where the program runs: in a pseudo-terminal (its standard input and output are the
// terminal; typed text is not echoed and line breaks are not translated, so the screen holds
// exactly the bytes the program wrote), or with pipes that are fed one step at a time.
enum class Screen { Terminal, Pipe };

void PrintTo(Screen screen, std::ostream* os);

// Typed alone as a step, ends the input: Ctrl-D at a terminal, the pipe closed otherwise.
// Nothing can be typed after it.
inline const std::string kEndOfInput = "\x04";

// One step of a typed dialogue: what is typed at once (whole lines; nothing for the first
// step), and what appears on the screen after it, up to the moment the program waits for
// input again or, after the last step, up to its end.
struct TypedStep {
    std::string typed;
    std::string shown;
    // `shown` is an ECMAScript regular expression, for output that the platform decides.
    bool pattern = false;
};

// Starts the program and types the steps one by one. A step is done when the program waits
// for input (blocked reading standard input, with nothing typed left unread) and the screen
// shows the step's text; after the last step the program must end with 0 and write nothing
// on standard error. Fails with the screen as it stood when the program waited with anything
// else on it, or when the time limit passed. Needs Linux's /proc/<pid>/syscall.
::testing::AssertionResult typeDialogue(const std::string& name,
                                        const std::vector<TypedStep>& steps,
                                        Screen screen = Screen::Terminal,
                                        const RunOptions& options = {});

// Whether this machine can tell when a program waits for input.
bool canWatchReads();

// Both places a dialogue can be typed into.
inline constexpr Screen kScreens[] = {Screen::Terminal, Screen::Pipe};

// A fixture for typed dialogues: skipped where this machine cannot tell when a program waits.
template <class Param> class TypingTest : public ::testing::TestWithParam<Param> {
  protected:
    void SetUp() override {
        if (!canWatchReads()) {
            GTEST_SKIP() << "this machine does not show which system call a process waits in";
        }
    }
};

} // namespace console
