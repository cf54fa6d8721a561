/*
 * Expects the constructor message before the first length, then the length 6 and the new length 7,
 * whatever input is typed.
 */
#include "console_run.h"

namespace {

const char* const kExpected = R"(Objekt je konstruiran
Duljina linije: 6
Nova duljina linije: 7
)";

TEST(LineConstructor, ConstructorLineComesFirstThenBothLengths) {
    EXPECT_EQ(console::output("line_constructor", ""), kExpected);
}

TEST(LineConstructor, IgnoresTypedInput) {
    EXPECT_EQ(console::output("line_constructor", "5\n7\n"), kExpected);
}

} // namespace
