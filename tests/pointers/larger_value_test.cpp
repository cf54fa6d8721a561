/*
 * Runs larger_value on each shared input and expects the two prompts followed by the larger
 * number, with no address line.
 */
#include "console_run.h"
#include "larger_cases.h"

#include <string>

namespace {

class LargerValue : public ::testing::TestWithParam<larger::Case> {};

TEST_P(LargerValue, PrintsTheLargerValue) {
    EXPECT_EQ(console::output("larger_value", GetParam().input),
              std::string("Upisi broj n: Upisi broj n2: Veca vrijednost je: ") + GetParam().larger +
                  "\n");
}

INSTANTIATE_TEST_SUITE_P(Inputs, LargerValue, ::testing::ValuesIn(larger::kCases));

} // namespace
