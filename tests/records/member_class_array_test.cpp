/*
 * Runs member_class_array, which reads five "first last year" objects and prints them after one
 * instruction line. Unlike member_array, objects left unfilled after a failed read or the end of
 * input repeat the values last stored, not empty ones.
 */
#include "console_run.h"

namespace {

// Traced through InputEndsInsideSecondRecord: "Ivo" overwrites only the first name, the surname
// Horvat and the year 1990 carry over, and the next three objects print the same line. With no
// input at all, all five print empty names and 0.
const console::Dialogue kCases[] = {
    {"FiveRecords",
     "Ana Horvat 1990\nIvo Ivic 1985\nMarko Maric 2001\nIva Kovac 1970\nLuka Babic 2010\n",
     "Upisujte u obliku ime prezime godina.\n"
     "Ana Horvat 1990\n"
     "Ivo Ivic 1985\n"
     "Marko Maric 2001\n"
     "Iva Kovac 1970\n"
     "Luka Babic 2010\n"},
    {"OneFieldPerLineYearsAsInt",
     "Ana\nHorvat\n0990\nIvo\nIvic\n-44\nMarko\nMaric\n0\nIva\nKovac\n12\nLuka\nBabic\n2010\n",
     "Upisujte u obliku ime prezime godina.\n"
     "Ana Horvat 990\n"
     "Ivo Ivic -44\n"
     "Marko Maric 0\n"
     "Iva Kovac 12\n"
     "Luka Babic 2010\n"},
    // after a failed year the later objects repeat the last values read
    {"YearNotANumber", "Ana Horvat 1990 Ivo Ivic abc Marko Maric 2001\n",
     "Upisujte u obliku ime prezime godina.\n"
     "Ana Horvat 1990\n"
     "Ivo Ivic 0\n"
     "Ivo Ivic 0\n"
     "Ivo Ivic 0\n"
     "Ivo Ivic 0\n"},
    {"InputEndsInsideSecondRecord", "Ana Horvat 1990 Ivo",
     "Upisujte u obliku ime prezime godina.\n"
     "Ana Horvat 1990\n"
     "Ivo Horvat 1990\n"
     "Ivo Horvat 1990\n"
     "Ivo Horvat 1990\n"
     "Ivo Horvat 1990\n"},
    {"InputEndsAfterThreeRecords", "a b 1\nc d 2\ne f 3\n",
     "Upisujte u obliku ime prezime godina.\n"
     "a b 1\n"
     "c d 2\n"
     "e f 3\n"
     "e f 3\n"
     "e f 3\n"},
    {"NoInput", "",
     "Upisujte u obliku ime prezime godina.\n"
     "  0\n"
     "  0\n"
     "  0\n"
     "  0\n"
     "  0\n"},
};

class MemberClassArray : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(MemberClassArray, ListsTheFiveObjects) {
    EXPECT_EQ(console::output("member_class_array", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MemberClassArray, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
