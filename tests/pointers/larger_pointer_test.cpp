#include "console_run.h"
#include "larger_cases.h"

#include <regex>
#include <string>

namespace {

class LargerPointer : public ::testing::TestWithParam<larger::Case> {};

// The address itself depends on the run: only its form is fixed.
TEST_P(LargerPointer, PrintsTheLargerValueAndItsAddress) {
    const std::string out = console::output("larger_pointer", GetParam().input);
    const std::regex expected(std::string("Upisi broj n: Upisi broj n2: Veca vrijednost je: ") +
                              GetParam().larger + "\nAdresa vece vrijednosti je: 0x[0-9a-f]+\n");
    EXPECT_TRUE(std::regex_match(out, expected)) << out;
}

INSTANTIATE_TEST_SUITE_P(Inputs, LargerPointer, ::testing::ValuesIn(larger::kCases));

} // namespace
