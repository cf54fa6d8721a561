/*
 * Feeds manual_conversion an int and then a word, and compares the full transcript for each case.
 * The cases cover plain numbers, zeros, the int limits, stray signs and letters, words past 32
 * bits, failed reads and missing input.
 */
#include "console_run.h"

namespace {

// The odd expected numbers are what value*10 + (character - '0') gives for each character: '-'
// counts as -3, so "-5" gives -3*10+5 = -25, and "12a" gives 12*10+49 = 169. An int read past its
// range stores the nearest limit, so 99999999999 becomes 2147483647 and -99999999999 becomes
// -2147483648, which prints as empty text like any negative number.
const console::Dialogue kCases[] = {
    {"BothDirections", "120\n123\n",
     R"(Int u string: 
upisi int broj: broj u string: 120

String u int: 
upisi broj koji se sprema u string: string u broj: 123
)"},
    {"InnerAndLeadingZeros", "1000\n007\n",
     R"(Int u string: 
upisi int broj: broj u string: 1000

String u int: 
upisi broj koji se sprema u string: string u broj: 7
)"},
    {"LargestInt", "2147483647\n2147483647\n",
     R"(Int u string: 
upisi int broj: broj u string: 2147483647

String u int: 
upisi broj koji se sprema u string: string u broj: 2147483647
)"},
    // zero and negative numbers give the empty text; signs and letters are not checked
    {"ZeroAndMinusSign", "0\n-5\n",
     R"(Int u string: 
upisi int broj: broj u string: 

String u int: 
upisi broj koji se sprema u string: string u broj: -25
)"},
    {"NegativeAndLetter", "-42\n12a\n",
     R"(Int u string: 
upisi int broj: broj u string: 

String u int: 
upisi broj koji se sprema u string: string u broj: 169
)"},
    {"OneLine", "7 9\n",
     R"(Int u string: 
upisi int broj: broj u string: 7

String u int: 
upisi broj koji se sprema u string: string u broj: 9
)"},
    // beyond 32 bits the sum wraps modulo 2^32 (10^11 - 1 -> 1215752191)
    {"ElevenDigitText", "1\n99999999999\n",
     R"(Int u string: 
upisi int broj: broj u string: 1

String u int: 
upisi broj koji se sprema u string: string u broj: 1215752191
)"},
    {"TextOfTwoToThe32Minus1", "1\n4294967295\n",
     R"(Int u string: 
upisi int broj: broj u string: 1

String u int: 
upisi broj koji se sprema u string: string u broj: -1
)"},
    // the failed word read keeps the text built in the first half
    {"IntBeyondRange", "99999999999\n",
     R"(Int u string: 
upisi int broj: broj u string: 2147483647

String u int: 
upisi broj koji se sprema u string: string u broj: 2147483647
)"},
    {"IntBelowRange", "-99999999999\n",
     R"(Int u string: 
upisi int broj: broj u string: 

String u int: 
upisi broj koji se sprema u string: string u broj: 0
)"},
    {"EndsAfterNumber", "345\n",
     R"(Int u string: 
upisi int broj: broj u string: 345

String u int: 
upisi broj koji se sprema u string: string u broj: 345
)"},
    {"LettersFirst", "abc\n123\n",
     R"(Int u string: 
upisi int broj: broj u string: 

String u int: 
upisi broj koji se sprema u string: string u broj: 0
)"},
    {"NoInput", "",
     R"(Int u string: 
upisi int broj: broj u string: 

String u int: 
upisi broj koji se sprema u string: string u broj: 0
)"},
};

// The fixture only carries the Dialogue parameter, so every case runs the same check.
class ManualConversion : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(ManualConversion, ConvertsDigitByDigit) {
    // The output is compared exactly, including the blanks after the prompts. output() also fails
    // the case if the program exits non-zero or writes to stderr.
    EXPECT_EQ(console::output("manual_conversion", GetParam().input), GetParam().expected);
}

// Makes one test for each kCases entry, named after its name field by NameOf, e.g.
// Dialogues/ManualConversion.ConvertsDigitByDigit/OneLine.
INSTANTIATE_TEST_SUITE_P(Dialogues, ManualConversion, ::testing::ValuesIn(kCases),
                         console::NameOf());

} // namespace
