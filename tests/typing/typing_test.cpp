// Every program that reads input has its main dialogue typed line by line, in a terminal and
// through pipes: whenever it waits for input, the screen already shows its prompt.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "console_run.h"
#include "console_terminal.h"
#include "typed_dialogues.h"

namespace {

using typing::TypedDialogue;

// The programs that read nothing: they only print.
const std::set<std::string> kReadNothing = {
    "address_list",      "address_sizes",      "box_constructor",      "box_inline_constructor",
    "box_private_width", "box_public",         "celsius_formats",      "cstring_compare",
    "currency_table",    "even_product",       "fahrenheit_formats",   "hello_world",
    "int_list_demo",     "line_constructor",   "line_destructor",      "line_param_constructor",
    "malloc_address",    "reference_return",   "reference_swap",       "salutation",
    "scope_demo",        "sentence_printer",   "shape_area",           "shape_area_accessors",
    "smallbox_inherit",  "static_extern_demo", "string_array_pointer", "string_operations",
    "type_increments",
};

// Joins all subsystem tables into one vector in a fixed order, so an index into it names the same
// dialogue for both the coverage test and the sweep.
const std::vector<TypedDialogue>& allDialogues() {
    // The lambda runs once, so every later call returns the same vector and the indices used at
    // instantiation stay valid.
    static const std::vector<TypedDialogue> all = [] {
        std::vector<TypedDialogue> result;
        for (const auto* table :
             {&typing::basicsDialogues(), &typing::loopsDialogues(), &typing::stringsDialogues(),
              &typing::arraysDialogues(), &typing::pointersDialogues(), &typing::recordsDialogues(),
              &typing::filesDialogues()}) {
            // Entries are appended as they are, with no removal of duplicates; the coverage test
            // reports those instead.
            result.insert(result.end(), table->begin(), table->end());
        }
        return result;
    }();
    return all;
}

// Fails if a program has two dialogues or is both typed and listed as reading nothing. It also
// fails if a registered program is in neither set, or if a dialogue names an unregistered program.
TEST(TypingCoverage, EveryProgramThatReadsHasATypedDialogue) {
    std::set<std::string> typed;
    for (const TypedDialogue& dialogue : allDialogues()) {
        // The second member of insert's result is false when the name is already present, for
        // example a program listed in two tables.
        EXPECT_TRUE(typed.insert(dialogue.program).second) << dialogue.program << " twice";
        EXPECT_EQ(kReadNothing.count(dialogue.program), 0u) << dialogue.program;
    }
    for (const std::string& program : console::programs()) {
        EXPECT_TRUE(typed.count(program) == 1 || kReadNothing.count(program) == 1)
            << program << " has no typed dialogue and is not listed as reading nothing";
    }
    // Catches a dialogue whose program name matches no registered program, such as a misspelling.
    for (const std::string& program : typed) {
        EXPECT_NE(std::find(console::programs().begin(), console::programs().end(), program),
                  console::programs().end())
            << program << " is not a registered program";
    }
}

using Case = std::tuple<std::size_t, console::Screen>;

using TypingSweep = console::TypingTest<Case>;

TEST_P(TypingSweep, PromptShowsWheneverTheProgramWaits) {
    // The first element of the parameter indexes allDialogues(), and the second chooses a terminal
    // or pipes.
    const TypedDialogue& dialogue = allDialogues()[std::get<0>(GetParam())];
    EXPECT_TRUE(console::typeDialogue(dialogue.program, dialogue.steps, std::get<1>(GetParam())));
}

// Combine yields every pair of a dialogue index from the half-open range and a screen kind, so the
// five string dialogues alone give ten cases.
INSTANTIATE_TEST_SUITE_P(MainDialogues, TypingSweep,
                         ::testing::Combine(::testing::Range<std::size_t>(0, allDialogues().size()),
                                            ::testing::Values(console::Screen::Terminal,
                                                              console::Screen::Pipe)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Each test is named by its program plus the printed screen kind, so
                             // a failure names the program rather than an index.
                             return std::string(allDialogues()[std::get<0>(info.param)].program) +
                                    "_" + ::testing::PrintToString(std::get<1>(info.param));
                         });

} // namespace
