/*
 * Checks matrix_minima, which reads an int matrix of at most 6 rows and 10 columns, echoes it,
 * then prints the minimum of each row on one line and the minimum of each column on the next. The
 * element prompts for one row share a line, which ends with a blank and a newline once that row is
 * read. A count too large for the arrays prints a message instead of reading elements.
 */
#include "console_run.h"

namespace {

// In TwoByThree the row minima are 2 of 4 2 9 and 1 of 1 7 3, and the column minima are
// min(4,1)=1, min(2,7)=2 and min(9,3)=3. In SixByTen the 0 at row 3 column 5 and the -1 at row 6
// column 10 each become both a row and a column minimum. A count beyond int reads as the int
// maximum and gets the message, while -99999999999 reads as the int minimum and ends quietly like
// any count below 1. SevenRowsNoColumns shows that the too-large check wins over a zero column
// count.
const console::Dialogue kCases[] = {
    {"TwoByThree", "2 3\n4 2 9\n1 7 3\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     R"(Upisi clan reda 1 i stupca 1: Upisi clan reda 1 i stupca 2: Upisi clan reda 1 i stupca 3: 
Upisi clan reda 2 i stupca 1: Upisi clan reda 2 i stupca 2: Upisi clan reda 2 i stupca 3: 
4 2 9 
1 7 3 
Min. brojevi po redovima: 
2 1 
Min. brojevi po stupcima: 
1 2 3 
)"},
    // the largest size the arrays hold
    {"SixByTen",
     "6 10\n"
     "1 2 3 4 5 6 7 8 9 10\n"
     "11 12 13 14 15 16 17 18 19 20\n"
     "21 22 23 24 0 26 27 28 29 30\n"
     "31 32 33 34 35 36 37 38 39 40\n"
     "41 42 43 44 45 46 47 48 49 50\n"
     "51 52 53 54 55 56 57 58 59 -1\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     R"(Upisi clan reda 1 i stupca 1: Upisi clan reda 1 i stupca 2: Upisi clan reda 1 i stupca 3: Upisi clan reda 1 i stupca 4: Upisi clan reda 1 i stupca 5: Upisi clan reda 1 i stupca 6: Upisi clan reda 1 i stupca 7: Upisi clan reda 1 i stupca 8: Upisi clan reda 1 i stupca 9: Upisi clan reda 1 i stupca 10: 
Upisi clan reda 2 i stupca 1: Upisi clan reda 2 i stupca 2: Upisi clan reda 2 i stupca 3: Upisi clan reda 2 i stupca 4: Upisi clan reda 2 i stupca 5: Upisi clan reda 2 i stupca 6: Upisi clan reda 2 i stupca 7: Upisi clan reda 2 i stupca 8: Upisi clan reda 2 i stupca 9: Upisi clan reda 2 i stupca 10: 
Upisi clan reda 3 i stupca 1: Upisi clan reda 3 i stupca 2: Upisi clan reda 3 i stupca 3: Upisi clan reda 3 i stupca 4: Upisi clan reda 3 i stupca 5: Upisi clan reda 3 i stupca 6: Upisi clan reda 3 i stupca 7: Upisi clan reda 3 i stupca 8: Upisi clan reda 3 i stupca 9: Upisi clan reda 3 i stupca 10: 
Upisi clan reda 4 i stupca 1: Upisi clan reda 4 i stupca 2: Upisi clan reda 4 i stupca 3: Upisi clan reda 4 i stupca 4: Upisi clan reda 4 i stupca 5: Upisi clan reda 4 i stupca 6: Upisi clan reda 4 i stupca 7: Upisi clan reda 4 i stupca 8: Upisi clan reda 4 i stupca 9: Upisi clan reda 4 i stupca 10: 
Upisi clan reda 5 i stupca 1: Upisi clan reda 5 i stupca 2: Upisi clan reda 5 i stupca 3: Upisi clan reda 5 i stupca 4: Upisi clan reda 5 i stupca 5: Upisi clan reda 5 i stupca 6: Upisi clan reda 5 i stupca 7: Upisi clan reda 5 i stupca 8: Upisi clan reda 5 i stupca 9: Upisi clan reda 5 i stupca 10: 
Upisi clan reda 6 i stupca 1: Upisi clan reda 6 i stupca 2: Upisi clan reda 6 i stupca 3: Upisi clan reda 6 i stupca 4: Upisi clan reda 6 i stupca 5: Upisi clan reda 6 i stupca 6: Upisi clan reda 6 i stupca 7: Upisi clan reda 6 i stupca 8: Upisi clan reda 6 i stupca 9: Upisi clan reda 6 i stupca 10: 
1 2 3 4 5 6 7 8 9 10 
11 12 13 14 15 16 17 18 19 20 
21 22 23 24 0 26 27 28 29 30 
31 32 33 34 35 36 37 38 39 40 
41 42 43 44 45 46 47 48 49 50 
51 52 53 54 55 56 57 58 59 -1 
Min. brojevi po redovima: 
1 11 0 31 41 -1 
Min. brojevi po stupcima: 
1 2 3 4 0 6 7 8 9 -1 
)"},
    // one row: each element is its own column minimum
    {"OneRow", "1 3\n5 3 4\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     R"(Upisi clan reda 1 i stupca 1: Upisi clan reda 1 i stupca 2: Upisi clan reda 1 i stupca 3: 
5 3 4 
Min. brojevi po redovima: 
3 
Min. brojevi po stupcima: 
5 3 4 
)"},
    // one column: each element is its own row minimum
    {"OneColumn", "3 1\n5 3 4\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     R"(Upisi clan reda 1 i stupca 1: 
Upisi clan reda 2 i stupca 1: 
Upisi clan reda 3 i stupca 1: 
5 
3 
4 
Min. brojevi po redovima: 
5 3 4 
Min. brojevi po stupcima: 
3 
)"},
    {"EqualValues", "2 2\n-5 -5\n-5 7\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     R"(Upisi clan reda 1 i stupca 1: Upisi clan reda 1 i stupca 2: 
Upisi clan reda 2 i stupca 1: Upisi clan reda 2 i stupca 2: 
-5 -5 
-5 7 
Min. brojevi po redovima: 
-5 -5 
Min. brojevi po stupcima: 
-5 -5 
)"},
    // counts beyond the arrays get the message; a number beyond int is the int limit
    {"SevenRows", "7 3\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisali ste preveliki broj za broj stupaca ili redova\n"},
    {"ElevenColumns", "3 11\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisali ste preveliki broj za broj stupaca ili redova\n"},
    {"RowsBeyondInt", "99999999999 3\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisali ste preveliki broj za broj stupaca ili redova\n"},
    {"ColumnsBeyondInt", "2 99999999999\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisali ste preveliki broj za broj stupaca ili redova\n"},
    {"SevenRowsNoColumns", "7 0\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisali ste preveliki broj za broj stupaca ili redova\n"},
    // counts below 1, or counts that cannot be read, end after the prompts
    {"NoRows", "0 3\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NoColumns", "3 0\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NegativeRows", "-1 3\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"ColumnsBelowInt", "2 -99999999999\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"RowsNotANumber", "abc 3\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"OnlyRows", "2\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NoInput", "", "Upisi broj redaka: Upisi broj stupaca: "},
    // reading stops at the first element that cannot be read
    {"ElementNotANumber", "2 2\n1 2\nx 4\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     R"(Upisi clan reda 1 i stupca 1: Upisi clan reda 1 i stupca 2: 
Upisi clan reda 2 i stupca 1: )"},
    {"InputEndsBeforeLastElement", "2 2\n1 2\n3\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     R"(Upisi clan reda 1 i stupca 1: Upisi clan reda 1 i stupca 2: 
Upisi clan reda 2 i stupca 1: Upisi clan reda 2 i stupca 2: )"},
};

// Fixture holding only the console::Dialogue parameter; each case brings its own input and
// expected text.
class MatrixMinima : public ::testing::TestWithParam<console::Dialogue> {};

// Exact comparison of the whole output. When reading stops at an element, the expected text ends
// on that element's prompt with no newline, so any echo, minima or extra line printed after a
// failed read fails the case. The same holds after the too-large message, which must be the last
// line.
TEST_P(MatrixMinima, PrintsTheMatrixAndItsMinima) {
    EXPECT_EQ(console::output("matrix_minima", GetParam().input), GetParam().expected);
}

// Runs every kCases entry as its own test, with console::NameOf() supplying each test's name.
INSTANTIATE_TEST_SUITE_P(Inputs, MatrixMinima, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
