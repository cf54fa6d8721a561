/*
 * Expects both construction messages before either volume, and identical output when numbers are
 * typed, so typed input has no effect.
 */
#include "console_run.h"

namespace {

const char* const kExpected = R"(Objekt je kreiran.
Objekt je kreiran.
Volumen kutije Box1: 8
Volumen kutije Box2: 102
)";

TEST(BoxConstructor, BothBoxesAreBuiltBeforeEitherVolume) {
    EXPECT_EQ(console::output("box_constructor", ""), kExpected);
}

TEST(BoxConstructor, IgnoresTypedInput) {
    EXPECT_EQ(console::output("box_constructor", "5\n7\n"), kExpected);
}

} // namespace
