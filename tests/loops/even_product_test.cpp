#include "console_run.h"

namespace {

const char kProduct[] = "Umnozak parnih brojeva do broja 6 je 48.\n";

// The program reads nothing: whatever is typed, it prints the same line.
const console::Dialogue kCases[] = {
    {"NoInput", "", kProduct},
    {"IgnoresInput", "10\n", kProduct},
};

class EvenProduct : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(EvenProduct, PrintsTheProductOfTheEvenNumbersUpToSix) {
    EXPECT_EQ(console::output("even_product", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, EvenProduct, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
