/*
 * Checks odd_sum, which reads a bound n and prints the sum of the odd numbers 1, 3, ... up to n.
 * For k odd numbers that sum is k squared.
 */
#include "console_run.h"

namespace {

struct Case {
    const char* name;
    const char* input;
    const char* sum;
};

// 92680 covers 46340 odd numbers, and 46340² = 2147395600 fits in int. 92681 adds one more for
// 2147488281. The bound 2147483647 gives 1073741824² = 2^60, so the expected text shows that the
// sum is not held in int.
const Case kCases[] = {
    {"OddBound", "9\n", "25"},
    {"EvenBoundSameAsOddBelow", "10\n", "25"},
    {"One", "1\n", "1"},
    {"Two", "2\n", "1"},
    {"Hundred", "100\n", "2500"},
    {"Zero", "0\n", "0"},
    {"Negative", "-5\n", "0"},
    {"NumberEndsAtLetter", "7x\n", "16"},
    {"NotANumber", "abc\n", "0"},
    {"NoInput", "", "0"},
    // the largest bound whose sum still fits in int, and the first one past it
    {"LargestSumInInt", "92680\n", "2147395600"},
    {"SumBeyondInt", "92681\n", "2147488281"},
    {"LargestInt", "2147483647\n", "1152921504606846976"},
    {"BeyondIntStoresLargest", "99999999999\n", "1152921504606846976"},
    {"BeyondIntNegative", "-99999999999\n", "0"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class OddSum : public ::testing::TestWithParam<Case> {};

TEST_P(OddSum, PrintsTheSumOfTheOddNumbers) {
    EXPECT_EQ(console::output("odd_sum", GetParam().input),
              std::string("Upisi broj n do kojeg se racuna suma neparnih brojeva: "
                          "Suma neparnih brojeva do n iznosi: ") +
                  GetParam().sum + "\n");
}

INSTANTIATE_TEST_SUITE_P(Bounds, OddSum, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
