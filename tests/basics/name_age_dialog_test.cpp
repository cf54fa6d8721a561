/*
 * Drives name_age_dialog through its three questions and compares the whole transcript. The first
 * answer is cut to its first word and the rest of that line is thrown away. The second answer is
 * taken as a full line with its blanks. The age is echoed as typed text, so a word is accepted.
 * When input runs out, an answer comes out empty or repeats the word read earlier.
 */
#include "console_run.h"

namespace {

// Trace of LeadingBlanksAndWordAge: the word read skips three blanks and stops at Ana, the discard
// drops the rest of that line, and the line read keeps the two leading blanks of the next line.
// SingleWordConsumesOnlyItsLineBreak shows that when the first line holds one word, only its line
// break is thrown away, so the next line is read whole.
const console::Dialogue kCases[] = {
    {"FullDialogue", "Ime Prezime\nIme Prezime\n20\n",
     "Upisi svoje ime i prezime? Bok, Ime\n"
     "Upisi ponovo svoje ime i prezime? Bok, Ime Prezime.\n"
     "Koliko imas godina? Odlicno, 20 godina je taman!\n"},
    {"LeadingBlanksAndWordAge", "   Ana  Horvat \n  Ana Horvat\ndvadeset\n",
     "Upisi svoje ime i prezime? Bok, Ana\n"
     "Upisi ponovo svoje ime i prezime? Bok,   Ana Horvat.\n"
     "Koliko imas godina? Odlicno, dvadeset godina je taman!\n"},
    {"SingleWordConsumesOnlyItsLineBreak", "Ana\nMarko Maric\n33\n",
     "Upisi svoje ime i prezime? Bok, Ana\n"
     "Upisi ponovo svoje ime i prezime? Bok, Marko Maric.\n"
     "Koliko imas godina? Odlicno, 33 godina je taman!\n"},
    {"EmptySecondLine", "Ana Horvat\n\n7\n",
     "Upisi svoje ime i prezime? Bok, Ana\n"
     "Upisi ponovo svoje ime i prezime? Bok, .\n"
     "Koliko imas godina? Odlicno, 7 godina je taman!\n"},
    {"OnlyFirstLine", "Ana Horvat\n",
     "Upisi svoje ime i prezime? Bok, Ana\n"
     "Upisi ponovo svoje ime i prezime? Bok, .\n"
     "Koliko imas godina? Odlicno,  godina je taman!\n"},
    {"EndsBeforeAge", "Ana Horvat\nAna Horvat\n",
     "Upisi svoje ime i prezime? Bok, Ana\n"
     "Upisi ponovo svoje ime i prezime? Bok, Ana Horvat.\n"
     "Koliko imas godina? Odlicno,  godina je taman!\n"},
    {"AgeWithoutLineBreak", "Ana\nAna Horvat\n20",
     "Upisi svoje ime i prezime? Bok, Ana\n"
     "Upisi ponovo svoje ime i prezime? Bok, Ana Horvat.\n"
     "Koliko imas godina? Odlicno, 20 godina je taman!\n"},
    // input ends while the rest of the first line is thrown away: the word stays
    {"EndsInsideFirstLine", "Ana Horvat",
     "Upisi svoje ime i prezime? Bok, Ana\n"
     "Upisi ponovo svoje ime i prezime? Bok, Ana.\n"
     "Koliko imas godina? Odlicno, Ana godina je taman!\n"},
    // the first word is looked for past line breaks
    {"WordOnALaterLine", "\n\n  Ivo Ivic\nIvo Ivic\n41\n",
     "Upisi svoje ime i prezime? Bok, Ivo\n"
     "Upisi ponovo svoje ime i prezime? Bok, Ivo Ivic.\n"
     "Koliko imas godina? Odlicno, 41 godina je taman!\n"},
    // input ends right after the first word: nothing is left to throw away
    {"EndsAfterFirstWord", "Ana",
     "Upisi svoje ime i prezime? Bok, Ana\n"
     "Upisi ponovo svoje ime i prezime? Bok, Ana.\n"
     "Koliko imas godina? Odlicno, Ana godina je taman!\n"},
    {"OnlyBlankLines", "\n   \n\n",
     "Upisi svoje ime i prezime? Bok, \n"
     "Upisi ponovo svoje ime i prezime? Bok, .\n"
     "Koliko imas godina? Odlicno,  godina je taman!\n"},
    {"NoInput", "",
     "Upisi svoje ime i prezime? Bok, \n"
     "Upisi ponovo svoje ime i prezime? Bok, .\n"
     "Koliko imas godina? Odlicno,  godina je taman!\n"},
};

class NameAgeDialog : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(NameAgeDialog, GreetsAndAnswers) {
    EXPECT_EQ(console::output("name_age_dialog", GetParam().input), GetParam().expected);
}

// Each dialogue becomes one test, named through console::NameOf.
INSTANTIATE_TEST_SUITE_P(Dialogues, NameAgeDialog, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
