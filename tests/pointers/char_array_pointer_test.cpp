#include "console_run.h"

#include <string>

namespace {

class CharArrayPointer : public ::testing::TestWithParam<std::string> {};

// Whatever is typed, only the third character changes.
TEST_P(CharArrayPointer, ChangesTheThirdCharacter) {
    EXPECT_EQ(console::output("char_array_pointer", GetParam()), "upisi a\n00100\n");
}

INSTANTIATE_TEST_SUITE_P(Inputs, CharArrayPointer,
                         ::testing::Values("5\n", "-7\n", "abc\n", "99999999999\n", ""));

} // namespace
