/*
 * Checks sign_change_sum, which prompts with a counter, sums numbers while the sign alternates,
 * and prints why it stopped before printing the sum. The first prompt ends in ': ', later ones in
 * a line break. A 0 or unreadable first number stops with its own message and no sum. A later 0 or
 * unreadable number stops with the zero message, and a repeated sign stops with the same-sign
 * message.
 */
#include "console_run.h"

namespace {

// Input that ends early, as in EndsAfterFirst, counts as the last number again. So 8 followed by
// end of input stops on a repeated sign with sum 8, and BeyondIntNegativeFirst stops the same way
// with -2147483648.
const console::Dialogue kCases[] = {
    {"RepeatedSignStops", "5 -3 2 4\n",
     R"(Upisi 1broj: Upisi 2broj
Upisi 3broj
Upisi 4broj
Upisali ste 2 broja istog predznaka za redom. Prekid
Suma ispravno upisanih brojeva je: 4
)"},
    {"FiveAcceptedSixthRejected", "1\n-1\n1\n-1\n1\n1\n",
     R"(Upisi 1broj: Upisi 2broj
Upisi 3broj
Upisi 4broj
Upisi 5broj
Upisi 6broj
Upisali ste 2 broja istog predznaka za redom. Prekid
Suma ispravno upisanih brojeva je: 1
)"},
    {"NegativeFirst", "-2 3 -4 -5\n",
     R"(Upisi 1broj: Upisi 2broj
Upisi 3broj
Upisi 4broj
Upisali ste 2 broja istog predznaka za redom. Prekid
Suma ispravno upisanih brojeva je: -3
)"},
    {"ZeroFirst", "0\n5\n", "Upisi 1broj: Prvi upisani broj je 0. Prekid\n"},
    {"ZeroSecond", "7 0\n",
     R"(Upisi 1broj: Upisi 2broj
Upisali ste 0. Prekid
Suma ispravno upisanih brojeva je: 7
)"},
    {"ZeroLater", "-4 6 0 -1\n",
     R"(Upisi 1broj: Upisi 2broj
Upisi 3broj
Upisali ste 0. Prekid
Suma ispravno upisanih brojeva je: 2
)"},
    {"NotANumberFirst", "abc\n", "Upisi 1broj: Prvi upisani broj je 0. Prekid\n"},
    {"NotANumberLater", "5 -3 abc\n",
     R"(Upisi 1broj: Upisi 2broj
Upisi 3broj
Upisali ste 0. Prekid
Suma ispravno upisanih brojeva je: 2
)"},
    {"NoInput", "", "Upisi 1broj: Prvi upisani broj je 0. Prekid\n"},
    // at the end of input the last number is seen again and repeats its sign
    {"EndsAfterFirst", "8\n",
     R"(Upisi 1broj: Upisi 2broj
Upisali ste 2 broja istog predznaka za redom. Prekid
Suma ispravno upisanih brojeva je: 8
)"},
    {"EndsAfterSecond", "5 -3",
     R"(Upisi 1broj: Upisi 2broj
Upisi 3broj
Upisali ste 2 broja istog predznaka za redom. Prekid
Suma ispravno upisanih brojeva je: 2
)"},
    {"SumBeyondInt", "2147483647 -1 2147483647 -1 2147483647 5\n",
     R"(Upisi 1broj: Upisi 2broj
Upisi 3broj
Upisi 4broj
Upisi 5broj
Upisi 6broj
Upisali ste 2 broja istog predznaka za redom. Prekid
Suma ispravno upisanih brojeva je: 6442450939
)"},
    // beyond int reads as the nearest limit and leaves the input failed
    {"BeyondIntAccepted", "-5 99999999999 -1\n",
     R"(Upisi 1broj: Upisi 2broj
Upisi 3broj
Upisali ste 2 broja istog predznaka za redom. Prekid
Suma ispravno upisanih brojeva je: 2147483642
)"},
    {"BeyondIntNegativeFirst", "-99999999999\n",
     R"(Upisi 1broj: Upisi 2broj
Upisali ste 2 broja istog predznaka za redom. Prekid
Suma ispravno upisanih brojeva je: -2147483648
)"},
};

class SignChangeSum : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(SignChangeSum, SumsWhileTheSignAlternates) {
    // Each expected text is the whole output, so prompts that differ only in punctuation are
    // checked too.
    EXPECT_EQ(console::output("sign_change_sum", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SignChangeSum, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
