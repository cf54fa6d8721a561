/*
 * Expects shape_area to print a total area of 35 whether or not input is typed.
 */
#include "console_run.h"

namespace {

const char* const kExpected = R"(Ukupna povrsina: 35
)";

TEST(ShapeArea, PrintsTheArea) {
    EXPECT_EQ(console::output("shape_area", ""), kExpected);
}

TEST(ShapeArea, IgnoresTypedInput) {
    EXPECT_EQ(console::output("shape_area", "5\n7\n"), kExpected);
}

} // namespace
