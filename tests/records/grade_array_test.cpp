#include <string>

#include "console_run.h"

namespace {

// The record prompt: the sentence line, then "(Ime Prezime ##.#): " on a line of its own.
const std::string P =
    "Upisi ime, prezime studenta i njegovu prosjecnu ocjenu. Upisi 0 0 0 za izlaz.\n"
    "(Ime Prezime ##.#): \n";

const console::Dialogue kCases[] = {
    {"TwoRecordsThenSentinel", "ime1 prezime1 4.5\nime2 prezime2 3\n0 0 0\n",
     P + P + P +
         "Studenti i ocjene su:\n"
         "ime1 prezime1 4.5\n"
         "ime2 prezime2 3\n"},
    {"SentinelFirst", "0 0 0\nAna Horvat 5\n", P + "Studenti i ocjene su:\n"},
    // only the first character of the first name counts
    {"SentinelBeginsWithZero", "Ana Horvat 3.70\n0ab cd 4\nIvo Ivic 2\n",
     P + P +
         "Studenti i ocjene su:\n"
         "Ana Horvat 3.7\n"},
    {"ZeroElsewhereIsAName", "A0 0 0\nB 0 1\n0\n0 0\n",
     P + P + P +
         "Studenti i ocjene su:\n"
         "A0 0 0\n"
         "B 0 1\n"},
    {"GradeFormats", "a b 10\nc d 4.123456\ne f 0.5\ng h -2.25\ni j 1e6\n0 0 0\n",
     P + P + P + P + P + P +
         "Studenti i ocjene su:\n"
         "a b 10\n"
         "c d 4.12346\n"
         "e f 0.5\n"
         "g h -2.25\n"
         "i j 1e+06\n"},
    // ten records fill the array: no eleventh prompt, the rest is not read
    {"TenRecords",
     "a A 1 b B 2 c C 3 d D 4 e E 5 f F 1.5 g G 2.5 h H 3.5 i I 4.5 j J 5 k K 1 0 0 0",
     P + P + P + P + P + P + P + P + P + P +
         "Studenti i ocjene su:\n"
         "a A 1\n"
         "b B 2\n"
         "c C 3\n"
         "d D 4\n"
         "e E 5\n"
         "f F 1.5\n"
         "g G 2.5\n"
         "h H 3.5\n"
         "i I 4.5\n"
         "j J 5\n"},
    // after a failed grade the last values are stored until the array is full
    {"GradeNotANumber", "Ana Horvat 4.5\nIvo Ivic x\n0 0 0\n",
     P + P + P + P + P + P + P + P + P + P +
         "Studenti i ocjene su:\n"
         "Ana Horvat 4.5\n"
         "Ivo Ivic 0\n"
         "Ivo Ivic 0\n"
         "Ivo Ivic 0\n"
         "Ivo Ivic 0\n"
         "Ivo Ivic 0\n"
         "Ivo Ivic 0\n"
         "Ivo Ivic 0\n"
         "Ivo Ivic 0\n"
         "Ivo Ivic 0\n"},
    {"InputEndsWithoutSentinel", "Ana Horvat 4.5\nIvo Ivic 2\n",
     P + P + P + P + P + P + P + P + P + P +
         "Studenti i ocjene su:\n"
         "Ana Horvat 4.5\n"
         "Ivo Ivic 2\n"
         "Ivo Ivic 2\n"
         "Ivo Ivic 2\n"
         "Ivo Ivic 2\n"
         "Ivo Ivic 2\n"
         "Ivo Ivic 2\n"
         "Ivo Ivic 2\n"
         "Ivo Ivic 2\n"
         "Ivo Ivic 2\n"},
    {"InputEndsAtSentinelName", "Ana Horvat 4.5\n0",
     P + P + "Studenti i ocjene su:\nAna Horvat 4.5\n"},
    // nothing read: an empty first name is not the sentinel
    {"NoInput", "",
     P + P + P + P + P + P + P + P + P + P +
         "Studenti i ocjene su:\n"
         "  0\n"
         "  0\n"
         "  0\n"
         "  0\n"
         "  0\n"
         "  0\n"
         "  0\n"
         "  0\n"
         "  0\n"
         "  0\n"},
};

class GradeArray : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(GradeArray, ListsTheStoredRecords) {
    EXPECT_EQ(console::output("grade_array", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, GradeArray, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
