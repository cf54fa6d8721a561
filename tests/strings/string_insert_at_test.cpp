/*
 * Checks string_insert_at, which reads two whole lines and a position counted from 1. It prints
 * the first line with the second inserted before the character at that position. Positions outside
 * 1..length of the first line, and missing or non-numeric positions, print "Neispravna pozicija"
 * without a line break.
 */
#include "console_run.h"

namespace {

// "XY" at position 3 of "abcdef" goes before 'c' and gives "abXYcdef". At position 6 it goes
// before the last character 'f', so nothing can be appended after the end, and 7 is rejected. In "
// a b  " position 3 is the 'a', so "_ " lands after the two leading blanks. An empty second line
// leaves the first line unchanged, while an empty first line has no valid position.
const console::Dialogue kCases[] = {
    {"InsideTheLine", "abcdef\nXY\n3\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: abXYcdef\n"},
    {"FirstPosition", "abcdef\nXY\n1\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: XYabcdef\n"},
    {"LastPosition", "abcdef\nXY\n6\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: abcdeXYf\n"},
    {"EmptySecondLine", "abcdef\n\n2\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: abcdef\n"},
    {"BlanksAreCharacters", "  a b  \n_ \n3\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju:   _ a b  \n"},
    {"PositionWithoutLineBreak", "abc\nXY\n2",
     "Upisi string 1: Upisi string 2: Upisi poziciju: aXYbc\n"},
    {"PastTheEnd", "abcdef\nXY\n7\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: Neispravna pozicija"},
    {"Zero", "abcdef\nXY\n0\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: Neispravna pozicija"},
    {"Negative", "abcdef\nXY\n-1\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: Neispravna pozicija"},
    {"EmptyFirstLine", "\nXY\n1\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: Neispravna pozicija"},
    {"NotANumber", "abcdef\nXY\ntri\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: Neispravna pozicija"},
    {"BeyondInt", "abcdef\nXY\n99999999999\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: Neispravna pozicija"},
    {"BelowInt", "abcdef\nXY\n-99999999999\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: Neispravna pozicija"},
    {"EndsBeforePosition", "abcdef\nXY\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: Neispravna pozicija"},
    {"EndsAfterFirstLine", "abcdef\n",
     "Upisi string 1: Upisi string 2: Upisi poziciju: Neispravna pozicija"},
    {"NoInput", "", "Upisi string 1: Upisi string 2: Upisi poziciju: Neispravna pozicija"},
};

class StringInsertAt : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(StringInsertAt, InsertsAtValidPositionsOnly) {
    // The exact output is compared, and output() also requires exit status 0 and an empty stderr.
    EXPECT_EQ(console::output("string_insert_at", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Dialogues, StringInsertAt, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
