/*
 * Expects the constructor to print its argument 10, then the length 10 and afterwards 6, with
 * typed input ignored.
 */
#include "console_run.h"

namespace {

const char* const kExpected = R"(Objekt je kreiran, duljina = 10
Duljina linije : 10
Duljina linije : 6
)";

TEST(LineParamConstructor, ConstructorPrintsItsArgumentThenBothLengths) {
    EXPECT_EQ(console::output("line_param_constructor", ""), kExpected);
}

TEST(LineParamConstructor, IgnoresTypedInput) {
    EXPECT_EQ(console::output("line_param_constructor", "5\n7\n"), kExpected);
}

} // namespace
