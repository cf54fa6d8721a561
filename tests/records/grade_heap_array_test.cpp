/*
 * Runs grade_heap_array on scripted standard input and compares its whole output: a count
 * question, one record prompt P per record, then every record listed three times under three
 * headers. One parameterized test serves two instantiations: kCases with records, and
 * kNoRecordCases where the count gives none. Grades are expected in default stream format, six
 * significant digits without trailing zeros. Once a read fails, the remaining records print as
 * empty names with grade 0.
 */
#include <string>

#include "console_run.h"

namespace {

// The record prompt: the sentence line, then "(Ime Prezime ##.#): " on a line of its own.
const std::string P =
    "Upisi ime, prezime studenta i njegovu prosjecnu ocjenu. Upisi 0 0 0 za izlaz.\n"
    "(Ime Prezime ##.#): \n";

// Each entry is a name, the input and the exact expected output, and the number of P copies equals
// the count typed first. In OneRecordGradeFormat the count is 1, so the second line is never read
// and 3.70 lists as 3.7. In InputEndsEarly "Ivo" fills the first name while the surname stays
// empty and the grade 0, giving "Ivo  0" with two spaces.
const console::Dialogue kCases[] = {
    {"TwoRecords", "2\nime1 prezime1 4.5\nime2 prezime2 3\n",
     "Koliko studenata cete upisati?\n" + P + P +
         "Studenti i ocjene su:\n"
         "ime1 prezime1 4.5\n"
         "ime2 prezime2 3\n"
         "Studenti i ocjene su - 2 nacin:\n"
         "ime1 prezime1 4.5\n"
         "ime2 prezime2 3\n"
         "Studenti i ocjene su - 3 nacin:\n"
         "ime1 prezime1 4.5\n"
         "ime2 prezime2 3\n"},
    {"OneRecordGradeFormat", "1 Ana Horvat 3.70\nIvo Ivic 2\n",
     "Koliko studenata cete upisati?\n" + P +
         "Studenti i ocjene su:\n"
         "Ana Horvat 3.7\n"
         "Studenti i ocjene su - 2 nacin:\n"
         "Ana Horvat 3.7\n"
         "Studenti i ocjene su - 3 nacin:\n"
         "Ana Horvat 3.7\n"},
    // the count decides: a first name beginning with '0' is an ordinary name
    {"ZeroNameIsARecord", "3\n0 0 0\nAna Horvat 10\n0ab cd 4.123456\n",
     "Koliko studenata cete upisati?\n" + P + P + P +
         "Studenti i ocjene su:\n"
         "0 0 0\n"
         "Ana Horvat 10\n"
         "0ab cd 4.12346\n"
         "Studenti i ocjene su - 2 nacin:\n"
         "0 0 0\n"
         "Ana Horvat 10\n"
         "0ab cd 4.12346\n"
         "Studenti i ocjene su - 3 nacin:\n"
         "0 0 0\n"
         "Ana Horvat 10\n"
         "0ab cd 4.12346\n"},
    // after a failed grade nothing more is read: unread records stay empty with grade 0
    {"GradeNotANumber", "3 Ana Horvat x Ivo Ivic 5\n",
     "Koliko studenata cete upisati?\n" + P + P + P +
         "Studenti i ocjene su:\n"
         "Ana Horvat 0\n"
         "  0\n"
         "  0\n"
         "Studenti i ocjene su - 2 nacin:\n"
         "Ana Horvat 0\n"
         "  0\n"
         "  0\n"
         "Studenti i ocjene su - 3 nacin:\n"
         "Ana Horvat 0\n"
         "  0\n"
         "  0\n"},
    {"InputEndsEarly", "2 Ana Horvat 4.5 Ivo",
     "Koliko studenata cete upisati?\n" + P + P +
         "Studenti i ocjene su:\n"
         "Ana Horvat 4.5\n"
         "Ivo  0\n"
         "Studenti i ocjene su - 2 nacin:\n"
         "Ana Horvat 4.5\n"
         "Ivo  0\n"
         "Studenti i ocjene su - 3 nacin:\n"
         "Ana Horvat 4.5\n"
         "Ivo  0\n"},
};

class GradeHeapArray : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(GradeHeapArray, ListsTheRecordsThreeTimes) {
    EXPECT_EQ(console::output("grade_heap_array", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, GradeHeapArray, ::testing::ValuesIn(kCases), console::NameOf());

// Counts that give no records: no record prompt, the three headers follow at once.
const std::string kHeadersAlone = "Koliko studenata cete upisati?\n"
                                  "Studenti i ocjene su:\n"
                                  "Studenti i ocjene su - 2 nacin:\n"
                                  "Studenti i ocjene su - 3 nacin:\n";

// Each count here yields no record: zero, a non-number, a negative value, values outside int, the
// int maximum 2147483647 and empty input. The "Ana Horvat 4.5" line that follows must therefore
// never appear in the output.
const console::Dialogue kNoRecordCases[] = {
    {"CountZero", "0\nAna Horvat 4.5\n", kHeadersAlone},
    {"CountNotANumber", "abc\nAna Horvat 4.5\n", kHeadersAlone},
    {"CountNegative", "-2\nAna Horvat 4.5\n", kHeadersAlone},
    {"CountBeyondInt", "99999999999\nAna Horvat 4.5\n", kHeadersAlone},
    {"CountBelowInt", "-99999999999\nAna Horvat 4.5\n", kHeadersAlone},
    {"CountTooLargeToAllocate", "2147483647\nAna Horvat 4.5\n", kHeadersAlone},
    {"NoInput", "", kHeadersAlone},
};

INSTANTIATE_TEST_SUITE_P(Counts, GradeHeapArray, ::testing::ValuesIn(kNoRecordCases),
                         console::NameOf());

} // namespace
