/*
 * Runs growing_array_new three ways and compares its output: on fixed inputs, on dialogues typed
 * on each kind of screen, and in a limited address space. Each run should show a prompt per number
 * read, a growth line whenever the block grows by half, and then the stored numbers in ascending
 * order. The cases pin down how the reading ends: at 0, at the end of input, or at the first
 * number not followed directly by a line break. The memory test passes grown and listed to the
 * shared helper, so its expected text is built in this program's wording.
 */
#include "console_run.h"
#include "console_terminal.h"
#include "growing_array_memory.h"

#include <string>

namespace {

// Printed before every read with no line break, so the listing starts on the same line as the last
// prompt.
const std::string P = "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): ";

// Growth line for a block of `bytes` bytes at four per int: 24 for 6 ints, then 36, 52, 76 and 112
// as the block grows to 9, 13, 19 and 28.
std::string grown(int bytes) {
    return "Realokacija memorijskog bloka. Sada je velicina " + std::to_string(bytes) + "bajta.\n";
}

// Each case is a name, the whole input and the whole expected output. In BeyondInt the failed
// extraction of 99999999999 ends the reading, so the 5 and the 0 are never read and only 3 is
// listed.
const console::Dialogue kCases[] = {
    {"ZeroFirst", "0\n", P},
    {"NoInput", "", P},
    {"FourNumbersNoGrowth", "4\n3\n2\n1\n0\n",
     P + P + P + P + P +
         "Vrijednost na mjestu 0 je 1\n"
         "Vrijednost na mjestu 1 je 2\n"
         "Vrijednost na mjestu 2 je 3\n"
         "Vrijednost na mjestu 3 je 4\n"},
    {"FifthNumberGrows", "3\n1\n4\n1\n5\n0\n",
     P + P + P + P + P + grown(24) + P +
         "Vrijednost na mjestu 0 je 1\n"
         "Vrijednost na mjestu 1 je 1\n"
         "Vrijednost na mjestu 2 je 3\n"
         "Vrijednost na mjestu 3 je 4\n"
         "Vrijednost na mjestu 4 je 5\n"},
    // growth just before the 5th, 7th, 10th, 14th and 20th number, never on a full block
    {"GrowthSequence", "20\n19\n18\n17\n16\n15\n14\n13\n12\n11\n10\n9\n8\n7\n6\n5\n4\n3\n2\n1\n0\n",
     P + P + P + P + P + grown(24) + P + P + grown(36) + P + P + P + grown(52) + P + P + P + P +
         grown(76) + P + P + P + P + P + P + grown(112) + P +
         "Vrijednost na mjestu 0 je 1\n"
         "Vrijednost na mjestu 1 je 2\n"
         "Vrijednost na mjestu 2 je 3\n"
         "Vrijednost na mjestu 3 je 4\n"
         "Vrijednost na mjestu 4 je 5\n"
         "Vrijednost na mjestu 5 je 6\n"
         "Vrijednost na mjestu 6 je 7\n"
         "Vrijednost na mjestu 7 je 8\n"
         "Vrijednost na mjestu 8 je 9\n"
         "Vrijednost na mjestu 9 je 10\n"
         "Vrijednost na mjestu 10 je 11\n"
         "Vrijednost na mjestu 11 je 12\n"
         "Vrijednost na mjestu 12 je 13\n"
         "Vrijednost na mjestu 13 je 14\n"
         "Vrijednost na mjestu 14 je 15\n"
         "Vrijednost na mjestu 15 je 16\n"
         "Vrijednost na mjestu 16 je 17\n"
         "Vrijednost na mjestu 17 je 18\n"
         "Vrijednost na mjestu 18 je 19\n"
         "Vrijednost na mjestu 19 je 20\n"},
    {"IntExtremesAndNegatives", "1\n-2147483648\n2147483647\n-1\n0\n",
     P + P + P + P + P +
         "Vrijednost na mjestu 0 je -2147483648\n"
         "Vrijednost na mjestu 1 je -1\n"
         "Vrijednost na mjestu 2 je 1\n"
         "Vrijednost na mjestu 3 je 2147483647\n"},
    // blank lines before a number are skipped by the extraction
    {"EmptyLinesBetween", "1\n\n\n2\n0\n",
     P + P + P +
         "Vrijednost na mjestu 0 je 1\n"
         "Vrijednost na mjestu 1 je 2\n"},
    // only a line break directly after a number keeps the reading going
    {"TwoNumbersOnFirstLine", "5 6\n0\n", P},
    {"TwoNumbersOnALine", "1\n5 6\n7\n0\n", P + P + "Vrijednost na mjestu 0 je 1\n"},
    {"BlankAfterNumber", "1\n2 \n3\n0\n", P + P + "Vrijednost na mjestu 0 je 1\n"},
    {"LetterDirectlyAfterNumber", "1\n7x\n3\n0\n", P + P + "Vrijednost na mjestu 0 je 1\n"},
    {"LetterAlone", "1\nx\n3\n0\n", P + P + "Vrijednost na mjestu 0 je 1\n"},
    {"CarriageReturnBeforeLineBreak", "1\r\n2\r\n0\r\n", P},
    {"BeyondInt", "3\n99999999999\n5\n0\n", P + P + "Vrijednost na mjestu 0 je 3\n"},
    {"InputEndsBeforeZero", "8\n-2\n",
     P + P + P +
         "Vrijednost na mjestu 0 je -2\n"
         "Vrijednost na mjestu 1 je 8\n"},
    // the last number has no line break after it, so it is not stored
    {"InputEndsAfterNumber", "8\n-2", P + P + "Vrijednost na mjestu 0 je 8\n"},
};

class GrowingArrayNew : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(GrowingArrayNew, ReadsGrowsSortsAndLists) {
    EXPECT_EQ(console::output("growing_array_new", GetParam().input), GetParam().expected);
}

// Every case runs as its own test instance, named from the case.
INSTANTIATE_TEST_SUITE_P(Dialogues, GrowingArrayNew, ::testing::ValuesIn(kCases),
                         console::NameOf());

std::string listed(int position, int value) {
    return "Vrijednost na mjestu " + std::to_string(position) + " je " + std::to_string(value) +
           "\n";
}

using GrowingArrayNewTyped = console::TypingTest<console::Screen>;

// Every prompt is on the screen when the program waits, also after lines typed ahead
// that end with an empty one.
TEST_P(GrowingArrayNewTyped, PromptShowsAtEveryWait) {
    // In each step the first text is typed and the second must then show. The 3 is the fifth
    // number, so its growth line comes before the next prompt, and the trailing empty lines print
    // nothing.
    EXPECT_TRUE(console::typeDialogue(
        "growing_array_new",
        {{"", P},
         {"5\n", P},
         {"6\n\n", P},
         {"1\n2\n3\n\n", P + P + grown(24) + P},
         {"0\n", listed(0, 1) + listed(1, 2) + listed(2, 3) + listed(3, 5) + listed(4, 6)}},
        GetParam()));
}

TEST_P(GrowingArrayNewTyped, EndOfInputAtAPromptListsWhatWasStored) {
    // End of input while the program waits ends the reading with no further prompt and lists 5 and
    // 6.
    EXPECT_TRUE(console::typeDialogue(
        "growing_array_new",
        {{"", P}, {"5\n", P}, {"6\n\n", P}, {console::kEndOfInput, listed(0, 5) + listed(1, 6)}},
        GetParam()));
}

// Both typed tests run once for each screen in console::kScreens.
INSTANTIATE_TEST_SUITE_P(Screens, GrowingArrayNewTyped, ::testing::ValuesIn(console::kScreens),
                         ::testing::PrintToStringParamName());

TEST(GrowingArrayNewMemory, FailedGrowthEndsTheReadingAndListsTheStoredNumbers) {
    if (console::kProgramsSanitized) {
        GTEST_SKIP() << "the sanitizers reserve address space of their own";
    }
    // grown and listed give the shared helper this program's growth and listing lines.
    EXPECT_TRUE(growing::keepsTheStoredNumbersWhenAGrowthFails("growing_array_new", grown, listed));
}

} // namespace
