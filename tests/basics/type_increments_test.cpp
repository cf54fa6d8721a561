/*
 * Expects type_increments to show each variable at a limit and one step past it: int at its
 * minimum, both unsigned types wrapped, the largest float times 10 as inf.
 */
#include "console_run.h"

TEST(TypeIncrements, EachTypeStepsPastItsLimit) {
    EXPECT_EQ(console::output("type_increments", ""),
              R"(Integer varijabla a iznosi 2147483647.
Integer varijabla a uvecana za 1 iznosi -2147483648.
Unsigned short integer varijabla b iznosi 65535.
Unsigned short integer varijabla b uvecana za 1 iznosi 0.
Unsigned integer varijabla c iznosi 0.
Unsigned integer varijabla c umanjena za 1 iznosi 4294967295.
Float varijabla d iznosi 3.402823e+38.
Float varijabla d pomnozena sa 10 iznosi inf.
)");
}
