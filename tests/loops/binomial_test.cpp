/*
 * Checks the binomial program, which reads m and n, prints the prompt, and then prints either 'm
 * povrh n' with its value or a rejection line. Values come from factorials in double, so large
 * results show in the stream's default six-digit scientific form. Anything past 170! turns into
 * inf or nan, which a separate regex-matched suite covers.
 */
#include "console_run.h"

#include <gmock/gmock.h>

namespace {

struct Case {
    const char* name;
    const char* input;
    const char* expected;
};

const char kPrompt[] = "Upisi m i n od 'm povrh n': ";

// 25 povrh 12 is 5200300, which six significant digits print as 5.2003e+06. 30 povrh 15 is
// 155117520, printed as 1.55118e+08. Rejected pairs have a negative number or m below n; a failed
// read of m leaves n unread and is rejected too.
const Case kCases[] = {
    {"FiveOverTwo", "5 2\n", "5 povrh 2 iznosi 10\n"},
    {"NumbersOnTwoLines", "5\n2\n", "5 povrh 2 iznosi 10\n"},
    {"ZeroOverZero", "0 0\n", "0 povrh 0 iznosi 1\n"},
    {"LowerZero", "7 0\n", "7 povrh 0 iznosi 1\n"},
    {"LowerEqualsUpper", "7 7\n", "7 povrh 7 iznosi 1\n"},
    {"TenOverFive", "10 5\n", "10 povrh 5 iznosi 252\n"},
    {"TenOverThree", "10 3\n", "10 povrh 3 iznosi 120\n"},
    {"MillionsInScientific", "25 12\n", "25 povrh 12 iznosi 5.2003e+06\n"},
    {"ThirtyOverFifteen", "30 15\n", "30 povrh 15 iznosi 1.55118e+08\n"},
    {"LargestFiniteFactorial", "170 1\n", "170 povrh 1 iznosi 170\n"},
    // a non-number for n reads as 0
    {"LowerNotANumber", "5 abc\n", "5 povrh 0 iznosi 1\n"},
    {"NegativeUpper", "-1 0\n", "Brojevi nisu dobro upisani. Izlaz\n"},
    {"NegativeLower", "3 -1\n", "Brojevi nisu dobro upisani. Izlaz\n"},
    {"UpperLessThanLower", "2 5\n", "Brojevi nisu dobro upisani. Izlaz\n"},
    {"BeyondIntNegative", "-99999999999 0\n", "Brojevi nisu dobro upisani. Izlaz\n"},
    // a number that is never read is rejected
    {"UpperNotANumber", "abc 2\n", "Brojevi nisu dobro upisani. Izlaz\n"},
    {"OnlyUpper", "5\n", "Brojevi nisu dobro upisani. Izlaz\n"},
    {"NoInput", "", "Brojevi nisu dobro upisani. Izlaz\n"},
    {"UpperBeyondIntLeavesLowerUnread", "99999999999 5\n", "Brojevi nisu dobro upisani. Izlaz\n"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Binomial : public ::testing::TestWithParam<Case> {};

TEST_P(Binomial, AnswersThePair) {
    EXPECT_EQ(console::output("binomial", GetParam().input),
              std::string(kPrompt) + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Binomial, ::testing::ValuesIn(kCases), console::NameOf());

// Above 170 a factorial is infinite; the library decides how inf and nan are written.
struct BeyondCase {
    const char* name;
    const char* input;
    const char* pattern;
};

// 171! overflows to inf, so dividing it by 1!*170! stays inf. 171 over 0 divides inf by inf and
// gives nan, as do the larger pairs. The optional minus lets nan match with either sign.
const BeyondCase kBeyondCases[] = {
    {"InfiniteOverFinite", "171 1\n", "Upisi m i n od 'm povrh n': 171 povrh 1 iznosi inf\n"},
    {"InfiniteOverInfinite", "171 0\n", "Upisi m i n od 'm povrh n': 171 povrh 0 iznosi -?nan\n"},
    {"BothHalvesInfinite", "400 200\n", "Upisi m i n od 'm povrh n': 400 povrh 200 iznosi -?nan\n"},
    {"LargestInt", "2147483647 2147483647\n",
     "Upisi m i n od 'm povrh n': 2147483647 povrh 2147483647 iznosi -?nan\n"},
    {"LargestIntOverZero", "2147483647 0\n",
     "Upisi m i n od 'm povrh n': 2147483647 povrh 0 iznosi -?nan\n"},
};

void PrintTo(const BeyondCase& c, std::ostream* os) {
    *os << c.name;
}

class BinomialBeyondDouble : public ::testing::TestWithParam<BeyondCase> {};

TEST_P(BinomialBeyondDouble, PrintsTheLibraryText) {
    // MatchesRegex must match the whole output, so each pattern carries the prompt too.
    EXPECT_THAT(console::output("binomial", GetParam().input),
                ::testing::MatchesRegex(GetParam().pattern));
}

INSTANTIATE_TEST_SUITE_P(Pairs, BinomialBeyondDouble, ::testing::ValuesIn(kBeyondCases),
                         console::NameOf());

} // namespace
