/*
 * Runs string_operations with no input and compares its whole output. The output has one line per
 * std::string construction or member shown, such as insert, push_back, pop_back, append and the
 * element accessors.
 */
#include "console_run.h"

TEST(StringOperations, PrintsEveryConstructionAndMember) {
    EXPECT_EQ(console::output("string_operations", ""),
              R"(s1: 
s2: Initial string
s3: str
s4: Another character sequence
s5: A char
s6a: xxxxxxxxxx
s6b: **********
s7: Initial
s0+s3: Initial stringstr
Umetanje s3 iza 2 mjesta stringa s0: Instritial string
Umetanje s3 iza 2 mjesta stringa s0 2 nacin: Instritial string
s0.length() daje: 14
Nakon izvodenja s0.push_back(c), s0 daje: Initial stringa
Nakon izvodenja s0.pop_back(), s0 daje: Initial string
s0.append(s0) daje: Initial stringInitial string
s0.at(0) daje: I
s0[0] daje: I
s0.front() daje: I
s0.back() daje: g
)");
}
