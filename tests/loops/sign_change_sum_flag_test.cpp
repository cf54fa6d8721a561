/*
 * Checks sign_change_sum_flag, which reads numbers while each has the opposite sign to the one
 * before, prompting for each, and prints the sum of the accepted ones. A 0 or a failed read stops
 * at once. A repeated sign stops without adding the repeating number, and the end of input also
 * ends the loop.
 */
#include "console_run.h"

namespace {

// 5 -3 2 is accepted for 4, and the 4 read at the fourth prompt is dropped. In ProductBeyondInt,
// neighbour products of -2500000000 lie outside int, yet 50000 -50000 50000 is still summed to
// 50000. BeyondIntAccepted adds 2147483647 to -5 for 2147483642 and reads nothing more.
const console::Dialogue kCases[] = {
    {"RepeatedSignStops", "5 -3 2 4\n",
     "Upisi broj: Upisi broj: Upisi broj: Upisi broj: Suma je: 4\n"},
    {"FiveAcceptedSixthRejected", "1\n-1\n1\n-1\n1\n1\n",
     "Upisi broj: Upisi broj: Upisi broj: Upisi broj: Upisi broj: Upisi broj: Suma je: 1\n"},
    {"NegativeFirst", "-2 3 -4 -5\n",
     "Upisi broj: Upisi broj: Upisi broj: Upisi broj: Suma je: -3\n"},
    {"ZeroFirst", "0\n5\n", "Upisi broj: Suma je: 0\n"},
    {"ZeroSecond", "7 0 -1\n", "Upisi broj: Upisi broj: Suma je: 7\n"},
    {"ZeroLater", "-4 6 0\n", "Upisi broj: Upisi broj: Upisi broj: Suma je: 2\n"},
    {"SameSignSecond", "5 5\n", "Upisi broj: Upisi broj: Suma je: 5\n"},
    {"NotANumberFirst", "abc\n", "Upisi broj: Suma je: 0\n"},
    {"NotANumberLater", "5 -3 abc\n", "Upisi broj: Upisi broj: Upisi broj: Suma je: 2\n"},
    {"NoInput", "", "Upisi broj: Suma je: 0\n"},
    // at the end of input nothing new is read and the loop ends
    {"EndsAfterFirst", "8\n", "Upisi broj: Upisi broj: Suma je: 8\n"},
    {"EndsAfterSecond", "5 -3", "Upisi broj: Upisi broj: Upisi broj: Suma je: 2\n"},
    // products and sums beyond int
    {"ProductBeyondInt", "50000 -50000 50000 50000\n",
     "Upisi broj: Upisi broj: Upisi broj: Upisi broj: Suma je: 50000\n"},
    {"SumBeyondInt", "2147483647 -1 2147483647 -1 2147483647 5\n",
     "Upisi broj: Upisi broj: Upisi broj: Upisi broj: Upisi broj: Upisi broj: "
     "Suma je: 6442450939\n"},
    {"ExtremesAlternate", "-2147483648 2147483647 -2147483648 2147483647 -2147483648 -1\n",
     "Upisi broj: Upisi broj: Upisi broj: Upisi broj: Upisi broj: Upisi broj: "
     "Suma je: -2147483650\n"},
    // beyond int reads as the nearest limit and leaves the input failed
    {"BeyondIntAccepted", "-5 99999999999 -1\n",
     "Upisi broj: Upisi broj: Upisi broj: Suma je: 2147483642\n"},
    {"BeyondIntNegativeFirst", "-99999999999\n", "Upisi broj: Upisi broj: Suma je: -2147483648\n"},
};

class SignChangeSumFlag : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(SignChangeSumFlag, SumsWhileTheSignAlternates) {
    EXPECT_EQ(console::output("sign_change_sum_flag", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SignChangeSumFlag, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
