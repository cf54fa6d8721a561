/*
 * Runs grade_list, which prints one instruction line and then echoes each complete "first last
 * grade" record, and checks the output exactly. Reading stops at a grade equal to 0 (also -0 or
 * 0.0), at a grade that is not a number or lies beyond float, or at the end of input. The record
 * that stopped it is not listed.
 */
#include "console_run.h"

namespace {

// Grades list in input order and in default stream format: 4.123456 becomes 4.12346, 3.70 becomes
// 3.7 and 0.05 stays 0.05. A name "0" is ordinary data, and a record cut off by the end of input
// is dropped, as in InputEndsInsideRecord.
const console::Dialogue kCases[] = {
    {"TwoRecordsThenGradeZero", "ime1 prezime1 4.5\nime2 prezime2 3\nx y 0\n",
     "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"
     "ime1 prezime1 4.5\n"
     "ime2 prezime2 3\n"},
    {"FirstGradeZero", "x y 0\nAna Horvat 5\n",
     "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"},
    {"GradeFormatsAndOrder", "c d 10 a b 4.123456 e f 3.70 g h 0.05 x y 0",
     "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"
     "c d 10\n"
     "a b 4.12346\n"
     "e f 3.7\n"
     "g h 0.05\n"},
    // only the grade ends the input: names "0" are ordinary
    {"ZeroNamesAreRecords", "0 0 2\n0 x 0.0\n",
     "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"
     "0 0 2\n"},
    {"MinusZeroEnds", "a b 5\nc d -0\ne f 4\n",
     "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"
     "a b 5\n"},
    // a grade that is not a number ends the input like the grade 0
    {"GradeNotANumber", "a b 4.5\nc d x\ne f 3\n",
     "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"
     "a b 4.5\n"},
    {"GradeBeyondFloat", "a b 4.5\nc d 1e99\ne f 3\n",
     "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"
     "a b 4.5\n"},
    // the end of input ends the list too: whole records stay, a partial one does not
    {"InputEndsAfterWholeRecords", "a b 4.5\nc d 3\n",
     "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"
     "a b 4.5\n"
     "c d 3\n"},
    {"InputEndsInsideRecord", "a b 4.5\nc d",
     "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"
     "a b 4.5\n"},
    {"InputEndsAfterGradeWithoutLineBreak", "a b 4.5",
     "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"
     "a b 4.5\n"},
    {"NoInput", "", "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"},
};

class GradeList : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(GradeList, ListsTheRecordsBeforeTheEnd) {
    EXPECT_EQ(console::output("grade_list", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, GradeList, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
