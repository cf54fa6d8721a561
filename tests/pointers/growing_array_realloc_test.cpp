/*
 * Runs growing_array_realloc on fixed inputs, on typed dialogues and in a limited address space.
 * Each run should show a prompt before every number read, a growth line each time the block grows
 * by half, and the stored numbers in ascending order. Unlike growing_array_new, numbers are taken
 * across blanks and lines. The reading ends at 0, at the end of input, at text that is not a
 * number, or at a value whose low 32 bits are 0. Two memory tests check a failed growth and a
 * failed first malloc, and each must end cleanly.
 */
#include "console_run.h"
#include "console_terminal.h"
#include "growing_array_memory.h"

#include <string>

namespace {

// Printed before each read, also for numbers that share a line: GrowthInsideALine shows seven
// prompts for seven numbers on one line.
const std::string P = "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): ";

// Growth line for `bytes` bytes at four per int: 24, 36, 52, 76 and 112 as the block goes to 6, 9,
// 13, 19 and 28 ints.
std::string grown(int bytes) {
    return "Realokacija memorijskog bloka. Sada je velicina " + std::to_string(bytes) + " bajta.\n";
}

// In InputEndsBeforeZero the -2 is stored though no line break follows it. The wrap traces:
// 4294967297 is 2^32+1 and keeps 1, 99999999999 minus 23 times 2^32 leaves 1215752191, and
// -4294967295 keeps 1. The long maximum has all low 32 bits set, which reads as -1, while the long
// minimum keeps 0 and so ends the reading.
const console::Dialogue kCases[] = {
    {"ZeroFirst", "0\n", P},
    {"NoInput", "", P},
    {"FourNumbersNoGrowth", "4\n3\n2\n1\n0\n",
     P + P + P + P + P +
         "The value indexed at 0 is 1.\n"
         "The value indexed at 1 is 2.\n"
         "The value indexed at 2 is 3.\n"
         "The value indexed at 3 is 4.\n"},
    {"FifthNumberGrows", "3\n1\n4\n1\n5\n0\n",
     P + P + P + P + P + grown(24) + P +
         "The value indexed at 0 is 1.\n"
         "The value indexed at 1 is 1.\n"
         "The value indexed at 2 is 3.\n"
         "The value indexed at 3 is 4.\n"
         "The value indexed at 4 is 5.\n"},
    // growth just before the 5th, 7th, 10th, 14th and 20th number, never on a full block
    {"GrowthSequence", "20\n19\n18\n17\n16\n15\n14\n13\n12\n11\n10\n9\n8\n7\n6\n5\n4\n3\n2\n1\n0\n",
     P + P + P + P + P + grown(24) + P + P + grown(36) + P + P + P + grown(52) + P + P + P + P +
         grown(76) + P + P + P + P + P + P + grown(112) + P +
         "The value indexed at 0 is 1.\n"
         "The value indexed at 1 is 2.\n"
         "The value indexed at 2 is 3.\n"
         "The value indexed at 3 is 4.\n"
         "The value indexed at 4 is 5.\n"
         "The value indexed at 5 is 6.\n"
         "The value indexed at 6 is 7.\n"
         "The value indexed at 7 is 8.\n"
         "The value indexed at 8 is 9.\n"
         "The value indexed at 9 is 10.\n"
         "The value indexed at 10 is 11.\n"
         "The value indexed at 11 is 12.\n"
         "The value indexed at 12 is 13.\n"
         "The value indexed at 13 is 14.\n"
         "The value indexed at 14 is 15.\n"
         "The value indexed at 15 is 16.\n"
         "The value indexed at 16 is 17.\n"
         "The value indexed at 17 is 18.\n"
         "The value indexed at 18 is 19.\n"
         "The value indexed at 19 is 20.\n"},
    {"TwoNumbersOnOneLine", "5 6\n0\n",
     P + P + P +
         "The value indexed at 0 is 5.\n"
         "The value indexed at 1 is 6.\n"},
    {"GrowthInsideALine", "6 5 4 3 2 1 0\n",
     P + P + P + P + P + grown(24) + P + P +
         "The value indexed at 0 is 1.\n"
         "The value indexed at 1 is 2.\n"
         "The value indexed at 2 is 3.\n"
         "The value indexed at 3 is 4.\n"
         "The value indexed at 4 is 5.\n"
         "The value indexed at 5 is 6.\n"},
    {"IntExtremesAndNegatives", "1\n-2147483648\n2147483647\n-1\n0\n",
     P + P + P + P + P +
         "The value indexed at 0 is -2147483648.\n"
         "The value indexed at 1 is -1.\n"
         "The value indexed at 2 is 1.\n"
         "The value indexed at 3 is 2147483647.\n"},
    {"LetterEndsReading", "8\n2\nx\n9\n0\n",
     P + P + P +
         "The value indexed at 0 is 2.\n"
         "The value indexed at 1 is 8.\n"},
    // scanf takes the 7 and stops at the x, which then ends the reading
    {"LetterDirectlyAfterNumber", "1\n7x\n3\n0\n",
     P + P + P +
         "The value indexed at 0 is 1.\n"
         "The value indexed at 1 is 7.\n"},
    {"InputEndsBeforeZero", "8\n-2",
     P + P + P +
         "The value indexed at 0 is -2.\n"
         "The value indexed at 1 is 8.\n"},
    // glibc's scanf reads %d as a long and keeps its low 32 bits
    {"BeyondIntWithinLongWraps", "4294967297\n99999999999\n-4294967295\n0\n",
     P + P + P + P +
         "The value indexed at 0 is 1.\n"
         "The value indexed at 1 is 1.\n"
         "The value indexed at 2 is 1215752191.\n"},
    {"MultipleOfTwoToThe32ReadsAsZero", "7\n4294967296\n5\n0\n",
     P + P + "The value indexed at 0 is 7.\n"},
    // beyond long it reads the long's limit: -1 above, 0 below, which ends the reading
    {"BeyondLongReadsAsMinusOne", "7 99999999999999999999 5 0\n",
     P + P + P + P +
         "The value indexed at 0 is -1.\n"
         "The value indexed at 1 is 5.\n"
         "The value indexed at 2 is 7.\n"},
    {"BelowLongEndsTheReading", "7 -99999999999999999999 5 0\n",
     P + P + "The value indexed at 0 is 7.\n"},
};

class GrowingArrayRealloc : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(GrowingArrayRealloc, ReadsGrowsSortsAndLists) {
    EXPECT_EQ(console::output("growing_array_realloc", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Dialogues, GrowingArrayRealloc, ::testing::ValuesIn(kCases),
                         console::NameOf());

std::string listed(int position, int value) {
    return "The value indexed at " + std::to_string(position) + " is " + std::to_string(value) +
           ".\n";
}

using GrowingArrayReallocTyped = console::TypingTest<console::Screen>;

// Every prompt is on the screen when the program waits, also after numbers typed ahead
// on one line and an empty line.
TEST_P(GrowingArrayReallocTyped, PromptShowsAtEveryWait) {
    // The 6 and 7 on one line give two prompts at once and the empty line prints nothing. The 2 is
    // the fifth number, so its growth line comes before the prompt.
    EXPECT_TRUE(console::typeDialogue(
        "growing_array_realloc",
        {{"", P},
         {"5\n", P},
         {"6 7\n\n", P + P},
         {"1\n2\n", P + grown(24) + P},
         {"0\n", listed(0, 1) + listed(1, 2) + listed(2, 5) + listed(3, 6) + listed(4, 7)}},
        GetParam()));
}

TEST_P(GrowingArrayReallocTyped, EndOfInputAtAPromptListsWhatWasStored) {
    // A lone line break prints nothing while scanf is still waiting. End of input then lists 5 and
    // 6 without another prompt.
    EXPECT_TRUE(console::typeDialogue("growing_array_realloc",
                                      {{"", P},
                                       {"5 6\n", P + P},
                                       {"\n", ""},
                                       {console::kEndOfInput, listed(0, 5) + listed(1, 6)}},
                                      GetParam()));
}

// Both typed tests run once for each screen in console::kScreens.
INSTANTIATE_TEST_SUITE_P(Screens, GrowingArrayReallocTyped, ::testing::ValuesIn(console::kScreens),
                         ::testing::PrintToStringParamName());

TEST(GrowingArrayReallocMemory, FailedGrowthEndsTheReadingAndListsTheStoredNumbers) {
    if (console::kProgramsSanitized) {
        GTEST_SKIP() << "the sanitizers reserve address space of their own";
    }
    // grown and listed supply this program's wording to the shared helper.
    EXPECT_TRUE(
        growing::keepsTheStoredNumbersWhenAGrowthFails("growing_array_realloc", grown, listed));
}

// Just above the address space the program needs to start, malloc cannot set up its heap:
// no prompt, no listing, and a clean end.
TEST(GrowingArrayReallocMemory, FailedFirstMallocListsNothing) {
    if (console::kProgramsSanitized) {
        GTEST_SKIP() << "the sanitizers reserve address space of their own";
    }
    console::RunOptions options;
    // The limit is only 16 KiB above the smallest space the program starts in with this input, far
    // below the 512 KiB kHeadroom the growth test allows.
    options.addressSpaceLimit =
        console::smallestAddressSpace("growing_array_realloc", "1\n0\n") + (std::size_t{16} << 10);
    const console::RunResult result = console::run("growing_array_realloc", "1\n0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    // Empty output means not even the first prompt was written.
    EXPECT_EQ(result.out, "");
}

} // namespace
