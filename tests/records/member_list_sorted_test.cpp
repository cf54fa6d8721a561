#include "console_run.h"
#include "console_terminal.h"

namespace {

const console::Dialogue kCases[] = {
    // among equal surnames the record typed last comes first
    {"SortedBySurname", "ime1 Cc 1990\nime2 Bb 1985\nime3 Cc 2000\nime4 Aa 1970\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "ime4 Aa 1970\n"
     "ime2 Bb 1985\n"
     "ime3 Cc 2000\n"
     "ime1 Cc 1990\n"},
    {"InsertsAtFrontMiddleAndBack", "a Mm 1 b Aa 2 c Zz 3 d Gg 4 e Mm 5 f Zz 6 x 0 0",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "b Aa 2\n"
     "d Gg 4\n"
     "e Mm 5\n"
     "a Mm 1\n"
     "f Zz 6\n"
     "c Zz 3\n"},
    {"SentinelFirst", "x 0 0\na Aa 1\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"},
    // by character code: every upper-case letter before every lower-case one
    {"LowerCaseAfterUpperCase", "a aa 1\nb Zz 2\nc Aa 3\n d 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "c Aa 3\n"
     "b Zz 2\n"
     "a aa 1\n"},
    // bytes above 127 count as unsigned: they come after every ASCII letter
    {"HighBytesAfterAscii",
     "a \xC4\x8C"
     "ak 1\nb zz 2\nc \x80 3\nd Aa 4\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "d Aa 4\n"
     "b zz 2\n"
     "c \x80 3\n"
     "a \xC4\x8C"
     "ak 1\n"},
    {"PrefixComesFirst", "a Abc 1\nb Ab 2\nc Abcd 3\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "b Ab 2\n"
     "a Abc 1\n"
     "c Abcd 3\n"},
    // only the surname ends the input; years print as int
    {"FirstNameZeroIsARecord", "0 Bb 0990\na Aa -7\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "a Aa -7\n"
     "0 Bb 990\n"},
    {"SurnameStartingWithZeroIsARecord", "a 00 1\nb 0x 2\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "a 00 1\n"
     "b 0x 2\n"},
    // a year that is no number is kept as 0 with its record, and the input ends there
    {"YearNotANumber", "Ana Horvat 1990\nIvo Kovac nepoznato\nMarko Babic 1980\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "Ana Horvat 1990\n"
     "Ivo Kovac 0\n"},
    {"YearNotANumberFirst", "b Bb x1990\na Aa 1\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "b Bb 0\n"},
    // a year beyond int is kept as the int limit
    {"YearBeyondInt", "a Bb 1\nb Aa 99999999999\nc Cc 3\nx 0 0\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "b Aa 2147483647\n"
     "a Bb 1\n"},
    {"YearBeyondIntNegativeAtEndOfInput", "a Bb 1\nb Cc -99999999999",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "a Bb 1\n"
     "b Cc -2147483648\n"},
    // a bad year in the ending record changes nothing
    {"SentinelWithBadYear", "a Bb 1\nx 0 abc\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "a Bb 1\n"},
    {"InputEndsAfterWholeRecords", "a Bb 1\nb Aa 2",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "b Aa 2\n"
     "a Bb 1\n"},
    // a record whose year was never reached is not kept
    {"InputEndsBeforeYear", "a Bb 1\nb Aa",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "a Bb 1\n"},
    {"InputEndsBeforeYearAfterBlanks", "a Bb 1\nb Aa \n\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "a Bb 1\n"},
    {"InputEndsBeforeSurname", "a Bb 1\nb\n",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"
     "a Bb 1\n"},
    {"NoInput", "",
     "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"
     "Ispis: \n"},
};

class MemberListSorted : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(MemberListSorted, ListsInSurnameOrder) {
    EXPECT_EQ(console::output("member_list_sorted", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MemberListSorted, ::testing::ValuesIn(kCases), console::NameOf());

using MemberListSortedTyped = console::TypingTest<console::Screen>;

// As typed: a bad year ends the input at once; the end of input before a year drops that record.
TEST_P(MemberListSortedTyped, BadYearOrEndOfInputEndsTheRecords) {
    EXPECT_TRUE(console::typeDialogue(
        "member_list_sorted",
        {{"", "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"},
         {"Ana Horvat 1990\n", ""},
         {"Ivo Kovac nepoznato\n", "Ispis: \n"
                                   "Ana Horvat 1990\n"
                                   "Ivo Kovac 0\n"}},
        GetParam()));
    EXPECT_TRUE(console::typeDialogue(
        "member_list_sorted",
        {{"", "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"},
         {"Ana Horvat 1990\n", ""},
         {"Ivo Kovac\n", ""},
         {console::kEndOfInput, "Ispis: \nAna Horvat 1990\n"}},
        GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Screens, MemberListSortedTyped, ::testing::ValuesIn(console::kScreens),
                         ::testing::PrintToStringParamName());

} // namespace
