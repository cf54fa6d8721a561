/*
 * Expects box_public to print volumes 210 and 1560 for its two boxes, with typed input making no
 * difference.
 */
#include "console_run.h"

namespace {

const char* const kExpected = R"(Volumen od Box1 : 210
Volumen od Box2 : 1560
)";

TEST(BoxPublic, PrintsBothVolumes) {
    EXPECT_EQ(console::output("box_public", ""), kExpected);
}

TEST(BoxPublic, IgnoresTypedInput) {
    EXPECT_EQ(console::output("box_public", "5\n7\n"), kExpected);
}

} // namespace
