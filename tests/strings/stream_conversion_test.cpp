/*
 * Runs stream_conversion on four inputs and checks the exact transcript. A float and an int are
 * turned into text, then one word is read as a float and another as an int. The cases cover
 * default float formatting, partial words, signs, exponent form, failed reads and an early end of
 * input. They also show what one failed read leaves for the reads after it.
 */
#include "console_run.h"

namespace {

// Floats print with the stream's default six significant digits, so 3.1415926 shows as 3.14159 and
// 2147483647 as 2.14748e+09. The exponent form appears once the exponent is below -4 or at least
// 6, as with 1e-05 and 1e+06. A number read stops at the first character that cannot continue it,
// so "12.7" read as an int gives 12. An int past its range stores the nearest limit, so
// -99999999999 gives -2147483648.
const console::Dialogue kCases[] = {
    {"BothDirections", "3.1415926\n-42\n2.75\n-17\n",
     R"(Upisi float broj
Float broj kao string: 3.14159
Upisi int broj
Int broj kao string: -42
Upisi float broj koji se ucitava kao string
String u float broj: 2.75
Upisi int broj koji se ucitava kao string
String u int broj: -17
)"},
    {"WordsReadUpToWhatCannotContinue", "2.50\n0\n3.5abc\n12.7\n",
     R"(Upisi float broj
Float broj kao string: 2.5
Upisi int broj
Int broj kao string: 0
Upisi float broj koji se ucitava kao string
String u float broj: 3.5
Upisi int broj koji se ucitava kao string
String u int broj: 12
)"},
    {"WholeRealAndSigns", "100\n7\n-0.5\n+8\n",
     R"(Upisi float broj
Float broj kao string: 100
Upisi int broj
Int broj kao string: 7
Upisi float broj koji se ucitava kao string
String u float broj: -0.5
Upisi int broj koji se ucitava kao string
String u int broj: 8
)"},
    {"ExponentForm", "1000000\n5\n0.00001\n5\n",
     R"(Upisi float broj
Float broj kao string: 1e+06
Upisi int broj
Int broj kao string: 5
Upisi float broj koji se ucitava kao string
String u float broj: 1e-05
Upisi int broj koji se ucitava kao string
String u int broj: 5
)"},
    {"NegativeNumbersAndZeroWords", "-42\n-42\n0\n0\n",
     R"(Upisi float broj
Float broj kao string: -42
Upisi int broj
Int broj kao string: -42
Upisi float broj koji se ucitava kao string
String u float broj: 0
Upisi int broj koji se ucitava kao string
String u int broj: 0
)"},
    {"OneLine", "1.5 2 3.25 4\n",
     R"(Upisi float broj
Float broj kao string: 1.5
Upisi int broj
Int broj kao string: 2
Upisi float broj koji se ucitava kao string
String u float broj: 3.25
Upisi int broj koji se ucitava kao string
String u int broj: 4
)"},
    // the reset after a failed read makes the stream usable again
    {"FailedFloatWordThenInt", "0\n-42\nabc\n-17\n",
     R"(Upisi float broj
Float broj kao string: 0
Upisi int broj
Int broj kao string: -42
Upisi float broj koji se ucitava kao string
String u float broj: 0
Upisi int broj koji se ucitava kao string
String u int broj: -17
)"},
    {"FailedIntWord", "1.5\n2\n2.5\nabc\n",
     R"(Upisi float broj
Float broj kao string: 1.5
Upisi int broj
Int broj kao string: 2
Upisi float broj koji se ucitava kao string
String u float broj: 2.5
Upisi int broj koji se ucitava kao string
String u int broj: 0
)"},
    {"WordBeyondInt", "1\n2\n3\n-99999999999\n",
     R"(Upisi float broj
Float broj kao string: 1
Upisi int broj
Int broj kao string: 2
Upisi float broj koji se ucitava kao string
String u float broj: 3
Upisi int broj koji se ucitava kao string
String u int broj: -2147483648
)"},
    // the comma stops the real number and fails the int read; the words then keep "0"
    {"CommaInReal", "3,5\n1\n2\n3\n",
     R"(Upisi float broj
Float broj kao string: 3
Upisi int broj
Int broj kao string: 0
Upisi float broj koji se ucitava kao string
String u float broj: 0
Upisi int broj koji se ucitava kao string
String u int broj: 0
)"},
    // a failed word read keeps the text of the int converted before
    {"IntBeyondRange", "1.5\n99999999999\n",
     R"(Upisi float broj
Float broj kao string: 1.5
Upisi int broj
Int broj kao string: 2147483647
Upisi float broj koji se ucitava kao string
String u float broj: 2.14748e+09
Upisi int broj koji se ucitava kao string
String u int broj: 2147483647
)"},
    {"EndsAfterInt", "2.5\n-42\n",
     R"(Upisi float broj
Float broj kao string: 2.5
Upisi int broj
Int broj kao string: -42
Upisi float broj koji se ucitava kao string
String u float broj: -42
Upisi int broj koji se ucitava kao string
String u int broj: -42
)"},
    {"EndsAfterFirstWord", "2.5\n-42\n8.25\n",
     R"(Upisi float broj
Float broj kao string: 2.5
Upisi int broj
Int broj kao string: -42
Upisi float broj koji se ucitava kao string
String u float broj: 8.25
Upisi int broj koji se ucitava kao string
String u int broj: 8
)"},
    {"EndsAfterReal", "1.5\n",
     R"(Upisi float broj
Float broj kao string: 1.5
Upisi int broj
Int broj kao string: 0
Upisi float broj koji se ucitava kao string
String u float broj: 0
Upisi int broj koji se ucitava kao string
String u int broj: 0
)"},
    {"LettersFirst", "abc\n5\n6\n7\n",
     R"(Upisi float broj
Float broj kao string: 0
Upisi int broj
Int broj kao string: 0
Upisi float broj koji se ucitava kao string
String u float broj: 0
Upisi int broj koji se ucitava kao string
String u int broj: 0
)"},
    {"NoInput", "",
     R"(Upisi float broj
Float broj kao string: 0
Upisi int broj
Int broj kao string: 0
Upisi float broj koji se ucitava kao string
String u float broj: 0
Upisi int broj koji se ucitava kao string
String u int broj: 0
)"},
};

// Once the float read fails, as with "abc" in LettersFirst, every later line shows 0, and the 5, 6
// and 7 typed after it never appear.
class StreamConversion : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(StreamConversion, ConvertsThroughOneStream) {
    // output() also fails a case on a non-zero exit or any stderr text, so even the cases with
    // failed reads must end normally.
    EXPECT_EQ(console::output("stream_conversion", GetParam().input), GetParam().expected);
}

// One test per kCases entry, e.g. Dialogues/StreamConversion.ConvertsThroughOneStream/OneLine.
INSTANTIATE_TEST_SUITE_P(Dialogues, StreamConversion, ::testing::ValuesIn(kCases),
                         console::NameOf());

} // namespace
