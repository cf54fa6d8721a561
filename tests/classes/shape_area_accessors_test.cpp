/*
 * Expects shape_area_accessors to print a total area of 35 as an int, and to ignore typed input.
 */
#include "console_run.h"

namespace {

const char* const kExpected = R"(Ukupna povrsina: 35
)";

TEST(ShapeAreaAccessors, PrintsTheAreaAsAnInt) {
    EXPECT_EQ(console::output("shape_area_accessors", ""), kExpected);
}

TEST(ShapeAreaAccessors, IgnoresTypedInput) {
    EXPECT_EQ(console::output("shape_area_accessors", "5\n7\n"), kExpected);
}

} // namespace
