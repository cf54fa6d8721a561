/*
 * Runs member_array, which reads exactly five "first last year" records and lists them after one
 * instruction line. Years are read as int, so 0990 prints 990 and +7 prints 7, and a sixth record
 * is never read.
 */
#include "console_run.h"

namespace {

// After a failed read nothing more is read, and every later slot prints as empty names with year
// 0. A year of 99999999999 stores the int maximum 2147483647 and also stops reading, so "Ivo Ivic
// 1985" never shows. With no input all five slots print "  0".
const console::Dialogue kCases[] = {
    {"FiveRecordsOnOneLine",
     "Ana Horvat 1990 Ivo Ivic 1985 Marko Maric 2001 Iva Kovac 1970 Luka Babic 2010\n",
     "Upisujte u obliku ime prezime godina.\n"
     "Ana Horvat 1990\n"
     "Ivo Ivic 1985\n"
     "Marko Maric 2001\n"
     "Iva Kovac 1970\n"
     "Luka Babic 2010\n"},
    {"OneFieldPerLineYearsAsInt",
     "Ana\nHorvat\n0990\nIvo\nIvic\n-44\nMarko\nMaric\n0\nIva\nKovac\n+7\nLuka\nBabic\n2010\n",
     "Upisujte u obliku ime prezime godina.\n"
     "Ana Horvat 990\n"
     "Ivo Ivic -44\n"
     "Marko Maric 0\n"
     "Iva Kovac 7\n"
     "Luka Babic 2010\n"},
    {"ExtraRecordsAreNotRead", "a b 1 c d 2 e f 3 g h 4 i j 5 k l 6\n",
     "Upisujte u obliku ime prezime godina.\n"
     "a b 1\n"
     "c d 2\n"
     "e f 3\n"
     "g h 4\n"
     "i j 5\n"},
    // a year that is not a number stores 0; nothing after it is read
    {"YearNotANumber", "Ana Horvat 1990 Ivo Ivic abc Marko Maric 2001\n",
     "Upisujte u obliku ime prezime godina.\n"
     "Ana Horvat 1990\n"
     "Ivo Ivic 0\n"
     "  0\n"
     "  0\n"
     "  0\n"},
    {"YearBeyondInt", "Ana Horvat 99999999999 Ivo Ivic 1985\n",
     "Upisujte u obliku ime prezime godina.\n"
     "Ana Horvat 2147483647\n"
     "  0\n"
     "  0\n"
     "  0\n"
     "  0\n"},
    {"InputEndsInsideSecondRecord", "Ana Horvat 1990 Ivo",
     "Upisujte u obliku ime prezime godina.\n"
     "Ana Horvat 1990\n"
     "Ivo  0\n"
     "  0\n"
     "  0\n"
     "  0\n"},
    {"NoInput", "",
     "Upisujte u obliku ime prezime godina.\n"
     "  0\n"
     "  0\n"
     "  0\n"
     "  0\n"
     "  0\n"},
};

class MemberArray : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(MemberArray, ListsTheFiveRecords) {
    EXPECT_EQ(console::output("member_array", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MemberArray, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
