// The main dialogue of every program that reads input, typed line by line, with what the
// screen shows each time the program waits for the next line.
#pragma once

#include <vector>

#include "console_terminal.h"

namespace typing {

struct TypedDialogue {
    const char* program;
    // The first step types nothing: it is the screen before the first read.
    std::vector<console::TypedStep> steps;
};

// One table per subsystem.
const std::vector<TypedDialogue>& basicsDialogues();
const std::vector<TypedDialogue>& loopsDialogues();
const std::vector<TypedDialogue>& stringsDialogues();
const std::vector<TypedDialogue>& arraysDialogues();
const std::vector<TypedDialogue>& pointersDialogues();
const std::vector<TypedDialogue>& recordsDialogues();
const std::vector<TypedDialogue>& filesDialogues();

} // namespace typing
