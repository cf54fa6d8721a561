#include "console_run.h"

namespace {

TEST(IntListDemo, PrintsTheElementUnderTheIteratorAndTheList) {
    EXPECT_EQ(console::output("int_list_demo", ""), "20\n"
                                                    "mylist sadrzi: 1 10 20 1 2 20 2 3 4 5\n");
}

TEST(IntListDemo, ReadsNothing) {
    EXPECT_EQ(console::output("int_list_demo", "7 8 9\nabc\n"),
              "20\n"
              "mylist sadrzi: 1 10 20 1 2 20 2 3 4 5\n");
}

} // namespace
