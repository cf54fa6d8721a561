#include "console_run.h"

#include <string>

namespace {

struct Case {
    const char* input;
    const char* larger;
};

const Case kCases[] = {
    {"5\n7\n", "7"},
    {"7\n5\n", "7"},
    {"4 4\n", "4"},
    {"-3\n-8\n", "-3"},
    {"-2147483648\n2147483647\n", "2147483647"},
    {"5\nx\n", "5"},  // n2 is read as 0
    {"-5\nx\n", "0"}, // and takes part as 0
    {"x\n7\n", "0"},  // the failed stream skips the second read: both are 0
    {"", "0"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.input << '"';
}

class LargerValue : public ::testing::TestWithParam<Case> {};

TEST_P(LargerValue, PrintsTheLargerValue) {
    EXPECT_EQ(console::output("larger_value", GetParam().input),
              std::string("Upisi broj n: Upisi broj n2: Veca vrijednost je: ") + GetParam().larger +
                  "\n");
}

INSTANTIATE_TEST_SUITE_P(Inputs, LargerValue, ::testing::ValuesIn(kCases));

} // namespace
