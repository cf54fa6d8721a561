/*
 * Checks that int_list_demo prints the same fixed text, 20 and then the list, whether its input is
 * empty or unrelated.
 */
#include "console_run.h"

namespace {

const char* const kExpected = "20\n"
                              "mylist sadrzi: 1 10 20 1 2 20 2 3 4 5\n";

TEST(IntListDemo, PrintsTheElementUnderTheIteratorAndTheList) {
    EXPECT_EQ(console::output("int_list_demo", ""), kExpected);
}

TEST(IntListDemo, ReadsNothing) {
    EXPECT_EQ(console::output("int_list_demo", "7 8 9\nabc\n"), kExpected);
}

} // namespace
