/*
 * Expects the destructor message last, after the length 6 is printed, with typed input changing
 * nothing.
 */
#include "console_run.h"

namespace {

const char* const kExpected = R"(Objekt je kreiran
Duljina linije : 6
Objekt je izbrisan
)";

TEST(LineDestructor, DestructorLineIsTheLastLine) {
    EXPECT_EQ(console::output("line_destructor", ""), kExpected);
}

TEST(LineDestructor, IgnoresTypedInput) {
    EXPECT_EQ(console::output("line_destructor", "5\n7\n"), kExpected);
}

} // namespace
