/*
 * Checks matrix_echo, which reads an int matrix with one prompt per element in row order and
 * prints it back row by row, each value followed by a blank.
 */
#include "console_run.h"

namespace {

// A count that is negative, unreadable or beyond int acts as 0. With 3 rows and no columns the
// output is three empty lines, and with no rows nothing follows the prompts. 2147483647, the int
// maximum, is accepted as an element, while a larger value stops reading. ElementCountBeyondInt,
// 65536 by 65536, makes 2^32 elements, and the run prints nothing after the count prompts. When
// reading stops early, no part of the matrix is printed.
const console::Dialogue kCases[] = {
    {"TwoByThree", "2 3\n1 2 3\n4 5 6\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1 retka i 1 stupca: Upisi broj 1 retka i 2 stupca: "
     "Upisi broj 1 retka i 3 stupca: Upisi broj 2 retka i 1 stupca: "
     "Upisi broj 2 retka i 2 stupca: Upisi broj 2 retka i 3 stupca: "
     R"(1 2 3 
4 5 6 
)"},
    {"OneRow", "1 3\n7 -8 2147483647\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1 retka i 1 stupca: Upisi broj 1 retka i 2 stupca: "
     "Upisi broj 1 retka i 3 stupca: "
     "7 -8 2147483647 \n"},
    {"TwoDigitRow", "10 1\n1 2 3 4 5 6 7 8 9 -10\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1 retka i 1 stupca: Upisi broj 2 retka i 1 stupca: "
     "Upisi broj 3 retka i 1 stupca: Upisi broj 4 retka i 1 stupca: "
     "Upisi broj 5 retka i 1 stupca: Upisi broj 6 retka i 1 stupca: "
     "Upisi broj 7 retka i 1 stupca: Upisi broj 8 retka i 1 stupca: "
     "Upisi broj 9 retka i 1 stupca: Upisi broj 10 retka i 1 stupca: "
     R"(1 
2 
3 
4 
5 
6 
7 
8 
9 
-10 
)"},
    // no rows: nothing after the prompts; no columns: one empty line per row
    {"NoRows", "0 5\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NoColumns", "3 0\n", "Upisi broj redaka: Upisi broj stupaca: \n\n\n"},
    // a negative count or one that cannot be read counts as 0
    {"NegativeRows", "-1 3\n1 2 3\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NegativeColumns", "3 -1\n", "Upisi broj redaka: Upisi broj stupaca: \n\n\n"},
    {"RowsNotANumber", "x 3\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"ColumnsNotANumber", "2 x\n", "Upisi broj redaka: Upisi broj stupaca: \n\n"},
    {"RowsBeyondInt", "99999999999 3\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"ColumnsBeyondInt", "2 99999999999\n", "Upisi broj redaka: Upisi broj stupaca: \n\n"},
    {"OnlyRows", "2\n", "Upisi broj redaka: Upisi broj stupaca: \n\n"},
    {"NoInput", "", "Upisi broj redaka: Upisi broj stupaca: "},
    {"ElementCountBeyondInt", "65536 65536\n1\n", "Upisi broj redaka: Upisi broj stupaca: "},
    // reading stops at the first element that cannot be read
    {"ElementNotANumber", "2 2\n1 2\nx 4\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1 retka i 1 stupca: Upisi broj 1 retka i 2 stupca: "
     "Upisi broj 2 retka i 1 stupca: "},
    {"ElementBeyondInt", "1 2\n5 99999999999\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1 retka i 1 stupca: Upisi broj 1 retka i 2 stupca: "},
    {"InputEndsBeforeLastElement", "2 2\n1 2 3\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1 retka i 1 stupca: Upisi broj 1 retka i 2 stupca: "
     "Upisi broj 2 retka i 1 stupca: Upisi broj 2 retka i 2 stupca: "},
};

// Fixture that only carries the console::Dialogue parameter.
class MatrixEcho : public ::testing::TestWithParam<console::Dialogue> {};

// The expected text ends exactly where reading stops, so each failing case also checks that no
// partial matrix follows.
TEST_P(MatrixEcho, PrintsTheMatrixRowByRow) {
    EXPECT_EQ(console::output("matrix_echo", GetParam().input), GetParam().expected);
}

// One test instance per kCases entry, named by console::NameOf().
INSTANTIATE_TEST_SUITE_P(Inputs, MatrixEcho, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
