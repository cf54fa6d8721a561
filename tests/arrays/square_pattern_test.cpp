/*
 * Checks square_pattern, which reads a size a and prints an a by a grid with 1 on the border and
 * both diagonals and 8 everywhere else.
 */
#include "console_run.h"

namespace {

// For Five, row 2 is 1 1 8 1 1: cells (2,2) and (2,4) lie on the diagonals and (2,3) is inside.
// From 1 to 4 every cell is on the border or a diagonal, so the grid is all 1 even though the
// prompt asks for 5 to 10. Zero, negative, 11, beyond-int or unreadable sizes print only the
// prompt, since the array holds at most 10 by 10.
const console::Dialogue kCases[] = {
    {"Five", "5\n", R"(Upisi prirodni broj a u intervalu [5,10]: 1 1 1 1 1 
1 1 8 1 1 
1 8 1 8 1 
1 1 8 1 1 
1 1 1 1 1 
)"},
    {"Six", "6\n", R"(Upisi prirodni broj a u intervalu [5,10]: 1 1 1 1 1 1 
1 1 8 8 1 1 
1 8 1 1 8 1 
1 8 1 1 8 1 
1 1 8 8 1 1 
1 1 1 1 1 1 
)"},
    {"Seven", "7\n", R"(Upisi prirodni broj a u intervalu [5,10]: 1 1 1 1 1 1 1 
1 1 8 8 8 1 1 
1 8 1 8 1 8 1 
1 8 8 1 8 8 1 
1 8 1 8 1 8 1 
1 1 8 8 8 1 1 
1 1 1 1 1 1 1 
)"},
    {"TenFillsTheArray", "10\n", R"(Upisi prirodni broj a u intervalu [5,10]: 1 1 1 1 1 1 1 1 1 1 
1 1 8 8 8 8 8 8 1 1 
1 8 1 8 8 8 8 1 8 1 
1 8 8 1 8 8 1 8 8 1 
1 8 8 8 1 1 8 8 8 1 
1 8 8 8 1 1 8 8 8 1 
1 8 8 1 8 8 1 8 8 1 
1 8 1 8 8 8 8 1 8 1 
1 1 8 8 8 8 8 8 1 1 
1 1 1 1 1 1 1 1 1 1 
)"},
    // below the asked range the same rule still fills every place with 1
    {"One", "1\n", "Upisi prirodni broj a u intervalu [5,10]: 1 \n"},
    {"Two", "2\n", R"(Upisi prirodni broj a u intervalu [5,10]: 1 1 
1 1 
)"},
    {"Three", "3\n", R"(Upisi prirodni broj a u intervalu [5,10]: 1 1 1 
1 1 1 
1 1 1 
)"},
    {"Four", "4\n", R"(Upisi prirodni broj a u intervalu [5,10]: 1 1 1 1 
1 1 1 1 
1 1 1 1 
1 1 1 1 
)"},
    // nothing to print: no size, a size the array cannot hold, or no number at all
    {"Zero", "0\n", "Upisi prirodni broj a u intervalu [5,10]: "},
    {"Negative", "-3\n", "Upisi prirodni broj a u intervalu [5,10]: "},
    {"Eleven", "11\n", "Upisi prirodni broj a u intervalu [5,10]: "},
    {"BeyondInt", "99999999999\n", "Upisi prirodni broj a u intervalu [5,10]: "},
    {"BelowInt", "-99999999999\n", "Upisi prirodni broj a u intervalu [5,10]: "},
    {"NotANumber", "pet\n", "Upisi prirodni broj a u intervalu [5,10]: "},
    {"NoInput", "", "Upisi prirodni broj a u intervalu [5,10]: "},
};

class SquarePattern : public ::testing::TestWithParam<console::Dialogue> {};

// Exact comparison, including the blank after each value.
TEST_P(SquarePattern, PrintsTheBorderAndDiagonals) {
    EXPECT_EQ(console::output("square_pattern", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SquarePattern, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
