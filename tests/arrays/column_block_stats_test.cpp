/*
 * Checks column_block_stats, which reads a float matrix column by column but lists it row by row,
 * then prints its minimum, maximum and mean. Each case pairs a name, the text fed as input and the
 * full console text expected back, prompts included. A single parameterized test runs the program
 * once per case, so adding an entry to kCases is enough to cover a new input.
 */
#include "console_run.h"

namespace {

// Element prompts follow column order. In TwoByThree the six values fill (1,1)=1.5, (2,1)=-2,
// (1,2)=4, (2,2)=0.25, (1,3)=3 and (2,3)=7, so the rows print as 1.5 4 3 and -2 0.25 7, and the
// mean is 13.75 / 6 = 2.29167. FloatSumInColumnOrder would give 2 / 4 = 0.5 if summed in print
// order, so its 0.25 ties the sum to input order. In ElementCountBeyondInt, 65536 by 65536 is 2^32
// elements, more than an int holds. Every failing count ends before the line announcing the
// reading order, and no case that stops early prints statistics.
const console::Dialogue kCases[] = {
    // read column by column, listed row by row
    {"TwoByThree", "2 3\n1.5 -2 4 0.25 3 7\n",
     "Upisi broj redaka: Upisi broj stupaca: upis prvo u isti stupac, pa u sljedeci stupac\n\n"
     "Upisi broj 1 retka i 1 stupca: Upisi broj 2 retka i 1 stupca: "
     "Upisi broj 1 retka i 2 stupca: Upisi broj 2 retka i 2 stupca: "
     "Upisi broj 1 retka i 3 stupca: Upisi broj 2 retka i 3 stupca: "
     R"(
ispis po recima, jedan iza drugog
1.5 4 3 
-2 0.25 7 
Minimalni broj je: -2
Maksimalni broj je: 7
Aritmeticka sredina je: 2.29167
)"},
    {"OneToSix", "2 3\n1 2 3 4 5 6\n",
     "Upisi broj redaka: Upisi broj stupaca: upis prvo u isti stupac, pa u sljedeci stupac\n\n"
     "Upisi broj 1 retka i 1 stupca: Upisi broj 2 retka i 1 stupca: "
     "Upisi broj 1 retka i 2 stupca: Upisi broj 2 retka i 2 stupca: "
     "Upisi broj 1 retka i 3 stupca: Upisi broj 2 retka i 3 stupca: "
     R"(
ispis po recima, jedan iza drugog
1 3 5 
2 4 6 
Minimalni broj je: 1
Maksimalni broj je: 6
Aritmeticka sredina je: 3.5
)"},
    {"OneByOne", "1 1\n-3\n",
     "Upisi broj redaka: Upisi broj stupaca: upis prvo u isti stupac, pa u sljedeci stupac\n\n"
     "Upisi broj 1 retka i 1 stupca: "
     R"(
ispis po recima, jedan iza drugog
-3 
Minimalni broj je: -3
Maksimalni broj je: -3
Aritmeticka sredina je: -3
)"},
    // an equal value never replaces the minimum or the maximum
    {"NegativeZeroThenZero", "2 1\n-0 0\n",
     "Upisi broj redaka: Upisi broj stupaca: upis prvo u isti stupac, pa u sljedeci stupac\n\n"
     "Upisi broj 1 retka i 1 stupca: Upisi broj 2 retka i 1 stupca: "
     R"(
ispis po recima, jedan iza drugog
-0 
0 
Minimalni broj je: -0
Maksimalni broj je: -0
Aritmeticka sredina je: 0
)"},
    // the float sum follows the input order: 2^24, +1 lost, -2^24, +1 gives 1
    {"FloatSumInColumnOrder", "2 2\n16777216 1 -16777216 1\n",
     "Upisi broj redaka: Upisi broj stupaca: upis prvo u isti stupac, pa u sljedeci stupac\n\n"
     "Upisi broj 1 retka i 1 stupca: Upisi broj 2 retka i 1 stupca: "
     "Upisi broj 1 retka i 2 stupca: Upisi broj 2 retka i 2 stupca: "
     R"(
ispis po recima, jedan iza drugog
1.67772e+07 -1.67772e+07 
1 1 
Minimalni broj je: -1.67772e+07
Maksimalni broj je: 1.67772e+07
Aritmeticka sredina je: 0.25
)"},
    {"TwoDigitNumbers", "1 10\n10 9 8 7 6 5 4 3 2 1\n",
     "Upisi broj redaka: Upisi broj stupaca: upis prvo u isti stupac, pa u sljedeci stupac\n\n"
     "Upisi broj 1 retka i 1 stupca: Upisi broj 1 retka i 2 stupca: "
     "Upisi broj 1 retka i 3 stupca: Upisi broj 1 retka i 4 stupca: "
     "Upisi broj 1 retka i 5 stupca: Upisi broj 1 retka i 6 stupca: "
     "Upisi broj 1 retka i 7 stupca: Upisi broj 1 retka i 8 stupca: "
     "Upisi broj 1 retka i 9 stupca: Upisi broj 1 retka i 10 stupca: "
     R"(
ispis po recima, jedan iza drugog
10 9 8 7 6 5 4 3 2 1 
Minimalni broj je: 1
Maksimalni broj je: 10
Aritmeticka sredina je: 5.5
)"},
    // two-digit row numbers keep the blank before the word
    {"TwoDigitRows", "10 1\n1 2 3 4 5 6 7 8 9 10\n",
     "Upisi broj redaka: Upisi broj stupaca: upis prvo u isti stupac, pa u sljedeci stupac\n\n"
     "Upisi broj 1 retka i 1 stupca: Upisi broj 2 retka i 1 stupca: "
     "Upisi broj 3 retka i 1 stupca: Upisi broj 4 retka i 1 stupca: "
     "Upisi broj 5 retka i 1 stupca: Upisi broj 6 retka i 1 stupca: "
     "Upisi broj 7 retka i 1 stupca: Upisi broj 8 retka i 1 stupca: "
     "Upisi broj 9 retka i 1 stupca: Upisi broj 10 retka i 1 stupca: "
     R"(
ispis po recima, jedan iza drugog
1 
2 
3 
4 
5 
6 
7 
8 
9 
10 
Minimalni broj je: 1
Maksimalni broj je: 10
Aritmeticka sredina je: 5.5
)"},
    // counts below 1, unreadable counts and too many elements end after the prompts
    {"NoRows", "0 3\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NoColumns", "3 0\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NegativeRows", "-2 3\n1 2 3 4 5 6\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"RowsNotANumber", "abc 2\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"ColumnsBeyondInt", "1 99999999999\n5\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"ElementCountBeyondInt", "65536 65536\n1\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NoInput", "", "Upisi broj redaka: Upisi broj stupaca: "},
    // reading stops at the first element that cannot be read
    {"ElementNotANumber", "2 2\n1 x\n",
     "Upisi broj redaka: Upisi broj stupaca: upis prvo u isti stupac, pa u sljedeci stupac\n\n"
     "Upisi broj 1 retka i 1 stupca: Upisi broj 2 retka i 1 stupca: "},
    {"InputEndsBeforeLastElement", "2 2\n1 2 3\n",
     "Upisi broj redaka: Upisi broj stupaca: upis prvo u isti stupac, pa u sljedeci stupac\n\n"
     "Upisi broj 1 retka i 1 stupca: Upisi broj 2 retka i 1 stupca: "
     "Upisi broj 1 retka i 2 stupca: Upisi broj 2 retka i 2 stupca: "},
};

// Fixture with no members of its own; it only carries the console::Dialogue parameter for each
// case.
class ColumnBlockStats : public ::testing::TestWithParam<console::Dialogue> {};

// Compares the whole console text for one case, so a changed prompt, spacing or number format
// fails it; the blank after each listed value is part of the expected text.
TEST_P(ColumnBlockStats, ListsTheMatrixAndItsStatistics) {
    EXPECT_EQ(console::output("column_block_stats", GetParam().input), GetParam().expected);
}

// Feeds every entry of kCases to the test; console::NameOf() is passed as the name generator, so
// failures report a case name instead of an index.
INSTANTIATE_TEST_SUITE_P(Inputs, ColumnBlockStats, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
