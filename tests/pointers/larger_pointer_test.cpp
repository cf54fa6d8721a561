#include "console_run.h"

#include <regex>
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

class LargerPointer : public ::testing::TestWithParam<Case> {};

// The address itself depends on the run: only its form is fixed.
TEST_P(LargerPointer, PrintsTheLargerValueAndItsAddress) {
    const std::string out = console::output("larger_pointer", GetParam().input);
    const std::regex expected(std::string("Upisi broj n: Upisi broj n2: Veca vrijednost je: ") +
                              GetParam().larger + "\nAdresa vece vrijednosti je: 0x[0-9a-f]+\n");
    EXPECT_TRUE(std::regex_match(out, expected)) << out;
}

INSTANTIATE_TEST_SUITE_P(Inputs, LargerPointer, ::testing::ValuesIn(kCases));

} // namespace
