/*
 * Expects smallbox_inherit to print a box width of 5, unchanged by typed input.
 */
#include "console_run.h"

namespace {

const char* const kExpected = R"(Sirina kutije : 5
)";

TEST(SmallboxInherit, PrintsTheInheritedWidth) {
    EXPECT_EQ(console::output("smallbox_inherit", ""), kExpected);
}

TEST(SmallboxInherit, IgnoresTypedInput) {
    EXPECT_EQ(console::output("smallbox_inherit", "5\n7\n"), kExpected);
}

} // namespace
