/*
 * Checks prime_range, which reads a lower and an upper bound and prints each prime between them,
 * both ends included, one per line after both prompts.
 */
#include "console_run.h"

namespace {

struct Case {
    const char* name;
    const char* input;
    const char* lines;
};

const char kPrompts[] = "Upisi pocetni broj: Upisi krajnji broj: ";

// Numbers below 2 contribute nothing, and an upper bound below the lower one prints nothing. 120
// to 130 and 25 to 29 catch a divisor test that stops short of the square root, since 121 and 25
// must be rejected. An upper bound beyond int reads as 2147483647, and that range must print that
// one prime and stop.
const Case kCases[] = {
    {"OneToTwenty", "1 20\n",
     R"(Prosti broj: 2
Prosti broj: 3
Prosti broj: 5
Prosti broj: 7
Prosti broj: 11
Prosti broj: 13
Prosti broj: 17
Prosti broj: 19
)"},
    {"OneToHundred", "1\n100\n",
     R"(Prosti broj: 2
Prosti broj: 3
Prosti broj: 5
Prosti broj: 7
Prosti broj: 11
Prosti broj: 13
Prosti broj: 17
Prosti broj: 19
Prosti broj: 23
Prosti broj: 29
Prosti broj: 31
Prosti broj: 37
Prosti broj: 41
Prosti broj: 43
Prosti broj: 47
Prosti broj: 53
Prosti broj: 59
Prosti broj: 61
Prosti broj: 67
Prosti broj: 71
Prosti broj: 73
Prosti broj: 79
Prosti broj: 83
Prosti broj: 89
Prosti broj: 97
)"},
    {"NegativeLowerBound", "-5 3\n", "Prosti broj: 2\nProsti broj: 3\n"},
    // squares of primes have no smaller divisor than their root
    {"SquaresAreNotPrime", "120 130\n", "Prosti broj: 127\n"},
    {"SquareAtTheStart", "25 29\n", "Prosti broj: 29\n"},
    {"NearAMillion", "999900 1000000\n",
     R"(Prosti broj: 999907
Prosti broj: 999917
Prosti broj: 999931
Prosti broj: 999953
Prosti broj: 999959
Prosti broj: 999961
Prosti broj: 999979
Prosti broj: 999983
)"},
    {"EqualBoundsPrime", "2 2\n", "Prosti broj: 2\n"},
    {"EqualBoundsNotPrime", "9 9\n", ""},
    {"EqualBoundsOne", "1 1\n", ""},
    {"ZeroToOne", "0 1\n", ""},
    {"AllNegative", "-10 -1\n", ""},
    {"UpperBelowLower", "20 1\n", ""},
    {"LargestInt", "2147483647 2147483647\n", "Prosti broj: 2147483647\n"},
    {"UpperBeyondInt", "2147483640 99999999999\n", "Prosti broj: 2147483647\n"},
    {"WholeNegativeRange", "-99999999999 3\n", ""}, // the upper bound is not read
    {"LowerNotANumber", "abc 10\n", ""},            // the upper bound is not read: 0
    {"UpperNotANumber", "1 abc\n", ""},
    {"OnlyLowerBound", "1\n", ""},
    {"NoInput", "", ""},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PrimeRange : public ::testing::TestWithParam<Case> {};

TEST_P(PrimeRange, PrintsThePrimesBetweenTheBounds) {
    // Both prompts are printed before any result, whatever the input.
    EXPECT_EQ(console::output("prime_range", GetParam().input),
              std::string(kPrompts) + GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Ranges, PrimeRange, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
