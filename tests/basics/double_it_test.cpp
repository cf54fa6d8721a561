#include "console_run.h"

namespace {

struct Case {
    const char* input;
    const char* shown;
    const char* doubled;
};

const Case kCases[] = {
    {"21\n", "21", "42"},
    {"-7\n", "-7", "-14"},
    {"0\n", "0", "0"},
    {"1073741823\n", "1073741823", "2147483646"},
    {"-1073741824\n", "-1073741824", "-2147483648"},
    {"\n\n  \n   15\n", "15", "30"}, // blank lines before the number are skipped
    {"12abc\n", "12", "24"},         // the number ends at the first letter
    {"abc\n", "0", "0"},             // not a number: 0 is stored
    {"", "0", "0"},                  // no input at all
    {"\n  \n\n", "0", "0"},          // only blank lines: input ends before a number
    // beyond int: the nearest limit is stored; its double does not fit in int
    {"99999999999\n", "2147483647", "4294967294"},
    {"-99999999999\n", "-2147483648", "-4294967296"},
    {"2147483647\n", "2147483647", "4294967294"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.input << '"';
}

class DoubleIt : public ::testing::TestWithParam<Case> {};

TEST_P(DoubleIt, AnswersWithTheNumberAndItsDouble) {
    const Case& c = GetParam();
    EXPECT_EQ(console::output("double_it", c.input),
              std::string("Molimo unesite cjelobrojnu vrijednost: Vi ste unijeli ") + c.shown +
                  ", a dvostruka vrijednost je " + c.doubled + ".\n");
}

INSTANTIATE_TEST_SUITE_P(Inputs, DoubleIt, ::testing::ValuesIn(kCases));

} // namespace
