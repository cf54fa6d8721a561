/*
 * Expects box_private_width to print the box's length and width, both 10, and to ignore any typed
 * input.
 */
#include "console_run.h"

namespace {

const char* const kExpected = R"(duljina kutije : 10
sirina kutije : 10
)";

TEST(BoxPrivateWidth, PrintsLengthAndWidth) {
    EXPECT_EQ(console::output("box_private_width", ""), kExpected);
}

TEST(BoxPrivateWidth, IgnoresTypedInput) {
    EXPECT_EQ(console::output("box_private_width", "5\n7\n"), kExpected);
}

} // namespace
