/*
 * Feeds vector_grid a row count and a column count and checks the whole output: two prompts, then
 * one line per row holding a space and a 1 for each column.
 */
#include "console_run.h"

namespace {

// The two counts may share a line or sit on separate lines, as TwoByThree and OneByOne show, and
// both prompts appear even with no input. In ColumnsBeyondInt the row count still reads as 3 while
// the column count becomes 0, so three bare line breaks follow the prompts; OnlyRows likewise
// gives two.
const console::Dialogue kCases[] = {
    {"TwoByThree", "2 3\n", R"(upisi broj redaka: 
upisi broj stupaca: 
 1 1 1
 1 1 1
)"},
    {"OneByOne", "1\n1\n", R"(upisi broj redaka: 
upisi broj stupaca: 
 1
)"},
    {"FourByTwelve", "4 12\n", R"(upisi broj redaka: 
upisi broj stupaca: 
 1 1 1 1 1 1 1 1 1 1 1 1
 1 1 1 1 1 1 1 1 1 1 1 1
 1 1 1 1 1 1 1 1 1 1 1 1
 1 1 1 1 1 1 1 1 1 1 1 1
)"},
    // no rows: nothing after the prompts; no columns: one empty line per row
    {"NoRows", "0 3\n", "upisi broj redaka: \nupisi broj stupaca: \n"},
    {"NoColumns", "2 0\n", "upisi broj redaka: \nupisi broj stupaca: \n\n\n"},
    // a negative count or one that cannot be read counts as 0
    {"NegativeRows", "-2 3\n", "upisi broj redaka: \nupisi broj stupaca: \n"},
    {"NegativeColumns", "2 -3\n", "upisi broj redaka: \nupisi broj stupaca: \n\n\n"},
    {"RowsNotANumber", "abc 3\n", "upisi broj redaka: \nupisi broj stupaca: \n"},
    {"ColumnsNotANumber", "2 abc\n", "upisi broj redaka: \nupisi broj stupaca: \n\n\n"},
    {"RowsBeyondInt", "99999999999 3\n", "upisi broj redaka: \nupisi broj stupaca: \n"},
    {"ColumnsBeyondInt", "3 99999999999\n", "upisi broj redaka: \nupisi broj stupaca: \n\n\n\n"},
    {"OnlyRows", "2\n", "upisi broj redaka: \nupisi broj stupaca: \n\n\n"},
    {"NoInput", "", "upisi broj redaka: \nupisi broj stupaca: \n"},
};

class VectorGrid : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(VectorGrid, PrintsAGridOfOnes) {
    EXPECT_EQ(console::output("vector_grid", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, VectorGrid, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
