#include "console_run.h"
#include "console_terminal.h"

namespace {

const console::Dialogue kCases[] = {
    // forwards, then backwards while erasing
    {"ThreeRecords", "Ana A 1990\nIvo B 1985\nIva C 2001\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ana A 1990\n"
     "Ivo B 1985\n"
     "Iva C 2001\n"
     "Iva C 2001\n"
     "Ivo B 1985\n"
     "Ana A 1990\n"},
    {"TwoRecords", "a A 1 b B 2 x 0 0",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A 1\n"
     "b B 2\n"
     "b B 2\n"
     "a A 1\n"},
    {"OneRecord", "Ana Horvat 0990\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ana Horvat 990\n"
     "Ana Horvat 990\n"},
    {"NoRecord", "x 0 0\nAna Horvat 1990\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"},
    // kept in the order typed, not sorted; a first name "0" is an ordinary record
    {"TypedOrderAndZeroFirstName", "a Zz -3\n0 Aa 0\nc Mm 7\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a Zz -3\n"
     "0 Aa 0\n"
     "c Mm 7\n"
     "c Mm 7\n"
     "0 Aa 0\n"
     "a Zz -3\n"},
    // a year that is no number is kept as 0 with its record, and the input ends there
    {"YearNotANumber", "Ana Horvat 1990\nIvo Kovac nepoznato\nMarko Babic 1980\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ana Horvat 1990\n"
     "Ivo Kovac 0\n"
     "Ivo Kovac 0\n"
     "Ana Horvat 1990\n"},
    // a year beyond int is kept as the int limit
    {"YearBeyondInt", "a A 1\nb B 99999999999\nc C 3\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A 1\n"
     "b B 2147483647\n"
     "b B 2147483647\n"
     "a A 1\n"},
    {"YearBeyondIntNegativeFirst", "a A -99999999999\nb B 2\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A -2147483648\n"
     "a A -2147483648\n"},
    {"InputEndsAfterWholeRecords", "a A 1\nb B 2\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A 1\n"
     "b B 2\n"
     "b B 2\n"
     "a A 1\n"},
    // a record whose year was never reached is not kept
    {"InputEndsBeforeYear", "a A 1\nb B 2\nc C\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A 1\n"
     "b B 2\n"
     "b B 2\n"
     "a A 1\n"},
    {"InputEndsInsideRecord", "a A 1\nb B 2\nc",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A 1\n"
     "b B 2\n"
     "b B 2\n"
     "a A 1\n"},
    {"InputEndsInsideSentinel", "a A 1\nx 0",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "a A 1\n"
     "a A 1\n"},
    {"NoInput", "", "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"},
};

class MemberListErase : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(MemberListErase, ListsForwardsThenBackwards) {
    EXPECT_EQ(console::output("member_list_erase", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MemberListErase, ::testing::ValuesIn(kCases), console::NameOf());

using MemberListEraseTyped = console::TypingTest<console::Screen>;

// As typed: a bad year ends the input at once; the end of input before a year drops that record.
TEST_P(MemberListEraseTyped, BadYearOrEndOfInputEndsTheRecords) {
    EXPECT_TRUE(console::typeDialogue(
        "member_list_erase",
        {{"", "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"},
         {"Ana Horvat 1990\n", ""},
         {"Ivo Kovac nepoznato\n", "Ana Horvat 1990\n"
                                   "Ivo Kovac 0\n"
                                   "Ivo Kovac 0\n"
                                   "Ana Horvat 1990\n"}},
        GetParam()));
    EXPECT_TRUE(console::typeDialogue(
        "member_list_erase",
        {{"", "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"},
         {"Ana Horvat 1990\n", ""},
         {"Ivo Kovac\n", ""},
         {console::kEndOfInput, "Ana Horvat 1990\nAna Horvat 1990\n"}},
        GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Screens, MemberListEraseTyped, ::testing::ValuesIn(console::kScreens),
                         ::testing::PrintToStringParamName());

} // namespace
