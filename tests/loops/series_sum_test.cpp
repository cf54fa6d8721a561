#include "console_run.h"

namespace {

struct Case {
    const char* name;
    const char* input;
    const char* sum;
};

const Case kCases[] = {
    {"One", "1\n", "1"},
    {"Two", "2\n", "0.5"},
    {"Three", "3\n", "0.833333"},
    {"Four", "4\n", "0.583333"},
    {"Five", "5\n", "0.783333"},
    {"Ten", "10\n", "0.645635"},
    {"Hundred", "100\n", "0.688172"},
    {"Thousand", "1000\n", "0.692646"},
    // each step in double from the float sum: float steps would give 0.693092 here
    {"TenThousand", "10000\n", "0.693091"},
    // the float sum settles below ln 2 and stops changing long before the largest int
    {"Million", "1000000\n", "0.693137"},
    {"LargestInt", "2147483647\n", "0.693137"},
    {"BeyondIntStoresLargest", "99999999999\n", "0.693137"},
    {"Zero", "0\n", "0"},
    {"Negative", "-7\n", "0"},
    {"BeyondIntNegative", "-99999999999\n", "0"},
    {"NotANumber", "abc\n", "0"},
    {"NoInput", "", "0"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SeriesSum : public ::testing::TestWithParam<Case> {};

TEST_P(SeriesSum, PrintsThePartialSum) {
    EXPECT_EQ(console::output("series_sum", GetParam().input),
              std::string("Upisi prirodni broj a za koji se racuna suma: Suma reda iznosi: ") +
                  GetParam().sum + "\n");
}

INSTANTIATE_TEST_SUITE_P(Bounds, SeriesSum, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
