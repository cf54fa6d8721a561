/*
 * Expects both constructor messages before either volume, with output unchanged when numbers are
 * typed.
 */
#include "console_run.h"

namespace {

// The double space before Box2 is part of the expected text, and the comparison is exact.
const char* const kExpected = R"(Konstruktor je pozvan.
Konstruktor je pozvan.
Volumen kutije Box1: 8
Volumen kutije  Box2: 102
)";

TEST(BoxInlineConstructor, BothBoxesAreBuiltBeforeEitherVolume) {
    EXPECT_EQ(console::output("box_inline_constructor", ""), kExpected);
}

TEST(BoxInlineConstructor, IgnoresTypedInput) {
    EXPECT_EQ(console::output("box_inline_constructor", "5\n7\n"), kExpected);
}

} // namespace
