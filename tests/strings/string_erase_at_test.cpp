/*
 * Checks string_erase_at, which reads a whole line and a position counted from 1 and prints the
 * line without the character at that position. Any position outside 1..length prints "Neispravna
 * pozicija" with no line break, as do missing input, non-numbers and values beyond int.
 */
#include "console_run.h"

namespace {

// In "abcdef", position 3 removes 'c' and gives "abdef". Position 6 is the last valid one and 7 is
// rejected. An empty line has no valid position, and blanks count as characters.
const console::Dialogue kCases[] = {
    {"InsideTheLine", "abcdef\n3\n", "Upisi string: Upisi poziciju: abdef\n"},
    {"FirstPosition", "abcdef\n1\n", "Upisi string: Upisi poziciju: bcdef\n"},
    {"LastPosition", "abcdef\n6\n", "Upisi string: Upisi poziciju: abcde\n"},
    {"OnlyCharacter", "x\n1\n", "Upisi string: Upisi poziciju: \n"},
    {"LeadingBlankRemoved", " a b \n1\n", "Upisi string: Upisi poziciju: a b \n"},
    {"InnerBlankRemoved", " a b \n3\n", "Upisi string: Upisi poziciju:  ab \n"},
    {"PositionWithoutLineBreak", "abc\n2", "Upisi string: Upisi poziciju: ac\n"},
    {"PastTheEnd", "abcdef\n7\n", "Upisi string: Upisi poziciju: Neispravna pozicija"},
    {"Zero", "abcdef\n0\n", "Upisi string: Upisi poziciju: Neispravna pozicija"},
    {"Negative", "abcdef\n-3\n", "Upisi string: Upisi poziciju: Neispravna pozicija"},
    {"EmptyLine", "\n1\n", "Upisi string: Upisi poziciju: Neispravna pozicija"},
    {"NotANumber", "abcdef\nxyz\n", "Upisi string: Upisi poziciju: Neispravna pozicija"},
    {"BeyondInt", "abcdef\n99999999999\n", "Upisi string: Upisi poziciju: Neispravna pozicija"},
    {"BelowInt", "abcdef\n-99999999999\n", "Upisi string: Upisi poziciju: Neispravna pozicija"},
    {"EndsBeforePosition", "abcdef\n", "Upisi string: Upisi poziciju: Neispravna pozicija"},
    {"NoInput", "", "Upisi string: Upisi poziciju: Neispravna pozicija"},
};

class StringEraseAt : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(StringEraseAt, ErasesAtValidPositionsOnly) {
    // Compared exactly, so the missing line break after the error text is part of the check.
    EXPECT_EQ(console::output("string_erase_at", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Dialogues, StringEraseAt, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
