/*
 * Runs second_largest on every shared case; a largest value that occurs twice must also be
 * reported as the second largest.
 */
#include "console_run.h"
#include "second_largest_cases.h"

namespace {

class SecondLargest : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(SecondLargest, ListsTheMembersAndTheSecondLargest) {
    EXPECT_EQ(console::output("second_largest", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SecondLargest, ::testing::ValuesIn(second_largest::kCases),
                         console::NameOf());

} // namespace
