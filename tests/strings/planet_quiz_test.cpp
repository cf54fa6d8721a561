/*
 * Checks that planet_quiz accepts Zemlja in any letter case as its first word and rejects anything
 * else. The whole output is compared with one of two fixed transcripts.
 */
#include "console_run.h"

namespace {

// The question has no line break, so the verdict follows it on the same line.
const char kRight[] = "Kako se zove planet na kojem zivimo? Odgovor je tocan!\n"
                      "Ukupno ste tocno odgovorili na 1 pitanja.\n";
const char kWrong[] =
    "Kako se zove planet na kojem zivimo? Odgovor nije tocan! Planet na kojem zivimo zove se "
    "Zemlja\n"
    "Ukupno ste tocno odgovorili na 0 pitanja.\n";

// Only the first word counts, so leading blanks and later words are ignored while a trailing full
// stop makes it wrong. Input with no word at all is judged wrong.
const console::Dialogue kCases[] = {
    {"Capitalised", "Zemlja\n", kRight},
    {"LowerCase", "zemlja\n", kRight},
    {"UpperCase", "ZEMLJA\n", kRight},
    {"MixedCase", "zEMLja\n", kRight},
    {"OnlyFirstWordIsRead", "  Zemlja je okrugla\n", kRight},
    {"NoLineBreak", "ZemljA", kRight},
    {"FullStopAfter", "Zemlja.\n", kWrong},
    {"OtherPlanet", "Mars\n", kWrong},
    {"Prefix", "Zem\n", kWrong},
    // bytes beyond ASCII stay as they are
    {"LetterWithDiacritic", "Zemlj\xC1\n", kWrong},
    {"HighBytes", "\xFF\x80\xC8\n", kWrong},
    {"NoInput", "", kWrong},
    {"OnlyBlanks", "  \n\n", kWrong},
};

class PlanetQuiz : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(PlanetQuiz, JudgesTheAnswerInAnyCase) {
    EXPECT_EQ(console::output("planet_quiz", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, PlanetQuiz, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
