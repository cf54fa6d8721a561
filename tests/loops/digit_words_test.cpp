#include "console_run.h"

namespace {

const console::Dialogue kCases[] = {
    {"EveryDigit", "1 2 3 4 5 6 7 8 9 0\n",
     R"(Upisi broj: jedan
Upisi broj: dva
Upisi broj: tri
Upisi broj: cetiri
Upisi broj: pet
Upisi broj: sest
Upisi broj: sedam
Upisi broj: osam
Upisi broj: devet
Upisi broj: Upisali ste nulu. Prekid
)"},
    {"OtherNumbersIgnored", "10\n100\n-3\n9\n0\n",
     R"(Upisi broj: zanemarujem
Upisi broj: zanemarujem
Upisi broj: zanemarujem
Upisi broj: devet
Upisi broj: Upisali ste nulu. Prekid
)"},
    {"ZeroFirst", "0\n", "Upisi broj: Upisali ste nulu. Prekid\n"},
    {"NothingReadAfterZero", "3 0 5\n", "Upisi broj: tri\nUpisi broj: Upisali ste nulu. Prekid\n"},
    {"NotANumber", "abc\n", "Upisi broj: Upisali ste nulu. Prekid\n"},
    // the number ends at the letter, which then reads as 0
    {"NumberFollowedByLetter", "7x\n", "Upisi broj: sedam\nUpisi broj: Upisali ste nulu. Prekid\n"},
    // input that ends before a 0 ends the loop as a 0 would
    {"NoInput", "", "Upisi broj: Upisali ste nulu. Prekid\n"},
    {"EndsWithoutZero", "5\n8",
     "Upisi broj: pet\nUpisi broj: osam\nUpisi broj: Upisali ste nulu. Prekid\n"},
    // beyond int reads as the largest int and leaves the input failed
    {"BeyondInt", "99999999999\n4\n",
     "Upisi broj: zanemarujem\nUpisi broj: Upisali ste nulu. Prekid\n"},
    {"BeyondIntNegative", "-99999999999\n",
     "Upisi broj: zanemarujem\nUpisi broj: Upisali ste nulu. Prekid\n"},
};

class DigitWords : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(DigitWords, AnswersEachNumber) {
    EXPECT_EQ(console::output("digit_words", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DigitWords, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
