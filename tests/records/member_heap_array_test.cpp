/*
 * Runs member_heap_array, which asks for a count and prints the instruction on the same line. It
 * then reads that many "first last year" records and lists them three times under the headers
 * "Ispis 1:" to "Ispis 3:". Both instantiations share one test: kCases holds counts with records,
 * kNoRecordCases counts that give none.
 */
#include <string>

#include "console_run.h"

namespace {

// Years print as int, so 0990 becomes 990 and -5 stays. With count 3 and a year "x", Ivo Ivic gets
// 0 and the third record, never read, prints as empty names and 0. With count 2 and input ending
// after "Ana Horvat", the first year is 0 and the second record is empty.
const console::Dialogue kCases[] = {
    {"TwoRecords", "2\nime1 prezime1 1990\nime2 prezime2 1985\n",
     "Koliko clanova ima struktura: Upisujte u obliku ime prezime godina.\n"
     "Ispis 1: \n"
     "ime1 prezime1 1990\n"
     "ime2 prezime2 1985\n"
     "Ispis 2: \n"
     "ime1 prezime1 1990\n"
     "ime2 prezime2 1985\n"
     "Ispis 3: \n"
     "ime1 prezime1 1990\n"
     "ime2 prezime2 1985\n"},
    {"OneRecordYearAsInt", "1 Ana Horvat 0990\n",
     "Koliko clanova ima struktura: Upisujte u obliku ime prezime godina.\n"
     "Ispis 1: \n"
     "Ana Horvat 990\n"
     "Ispis 2: \n"
     "Ana Horvat 990\n"
     "Ispis 3: \n"
     "Ana Horvat 990\n"},
    {"ThreeRecordsNegativeYear", "3\na b -5\nc d 0\ne f 2024\n",
     "Koliko clanova ima struktura: Upisujte u obliku ime prezime godina.\n"
     "Ispis 1: \n"
     "a b -5\n"
     "c d 0\n"
     "e f 2024\n"
     "Ispis 2: \n"
     "a b -5\n"
     "c d 0\n"
     "e f 2024\n"
     "Ispis 3: \n"
     "a b -5\n"
     "c d 0\n"
     "e f 2024\n"},
    {"CountZero", "0\nAna Horvat 1990\n",
     "Koliko clanova ima struktura: Upisujte u obliku ime prezime godina.\n"
     "Ispis 1: \n"
     "Ispis 2: \n"
     "Ispis 3: \n"},
    // fields never read stay empty, a year never read is 0
    {"YearNotANumber", "3 Ana Horvat 1990 Ivo Ivic x Marko Maric 2001\n",
     "Koliko clanova ima struktura: Upisujte u obliku ime prezime godina.\n"
     "Ispis 1: \n"
     "Ana Horvat 1990\n"
     "Ivo Ivic 0\n"
     "  0\n"
     "Ispis 2: \n"
     "Ana Horvat 1990\n"
     "Ivo Ivic 0\n"
     "  0\n"
     "Ispis 3: \n"
     "Ana Horvat 1990\n"
     "Ivo Ivic 0\n"
     "  0\n"},
    {"InputEndsInsideRecord", "2 Ana Horvat",
     "Koliko clanova ima struktura: Upisujte u obliku ime prezime godina.\n"
     "Ispis 1: \n"
     "Ana Horvat 0\n"
     "  0\n"
     "Ispis 2: \n"
     "Ana Horvat 0\n"
     "  0\n"
     "Ispis 3: \n"
     "Ana Horvat 0\n"
     "  0\n"},
};

class MemberHeapArray : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(MemberHeapArray, ListsTheRecordsThreeTimes) {
    EXPECT_EQ(console::output("member_heap_array", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MemberHeapArray, ::testing::ValuesIn(kCases), console::NameOf());

// Counts that give no records: each run shows the prompts and the three headers alone.
const std::string kHeadersAlone =
    "Koliko clanova ima struktura: Upisujte u obliku ime prezime godina.\n"
    "Ispis 1: \n"
    "Ispis 2: \n"
    "Ispis 3: \n";

// A non-number, a negative value, values beyond or below int, the int maximum and empty input all
// give no record. Only the prompt line and the three headers appear, and the record line that
// follows is never echoed.
const console::Dialogue kNoRecordCases[] = {
    {"CountNotANumber", "abc\nAna Horvat 1990\n", kHeadersAlone},
    {"CountNegative", "-3\nAna Horvat 1990\n", kHeadersAlone},
    {"CountBeyondInt", "99999999999\nAna Horvat 1990\n", kHeadersAlone},
    {"CountBelowInt", "-99999999999\nAna Horvat 1990\n", kHeadersAlone},
    {"CountTooLargeToAllocate", "2147483647\nAna Horvat 1990\n", kHeadersAlone},
    {"NoInput", "", kHeadersAlone},
};

INSTANTIATE_TEST_SUITE_P(Counts, MemberHeapArray, ::testing::ValuesIn(kNoRecordCases),
                         console::NameOf());

} // namespace
