#include "console_run.h"

#include <string>

namespace {

struct Case {
    const char* input;
    const char* square;
    const char* cube;
};

const Case kCases[] = {
    {"3\n", "9", "27"},
    {"-2\n", "4", "-8"},
    {"0\n", "0", "0"},
    {"46340\n", "2147395600", "214822976"}, // largest exact square; the cube keeps 32 bits
    {"1290\n", "1664100", "2146689000"},    // largest cube in the int range
    {"-1290\n", "1664100", "-2146689000"},
    // beyond the int range each result keeps the low 32 bits, as an int holds them
    {"46341\n", "-2147479015", "-1932785795"},
    {"1291\n", "1666681", "-2143282125"},
    {"99999999999\n", "1", "2147483647"}, // stored as 2147483647
    {"-99999999999\n", "0", "0"},         // stored as -2147483648
    {"abc\n", "0", "0"},
    {"", "0", "0"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.input << '"';
}

class SquareCubeOut : public ::testing::TestWithParam<Case> {};

TEST_P(SquareCubeOut, PrintsSquareAndCube) {
    const Case& c = GetParam();
    EXPECT_EQ(console::output("square_cube_out", c.input),
              std::string("Upisi broj n: n na kvadrat je: ") + c.square +
                  "\nn na trecu je: " + c.cube + "\n");
}

INSTANTIATE_TEST_SUITE_P(Inputs, SquareCubeOut, ::testing::ValuesIn(kCases));

} // namespace
