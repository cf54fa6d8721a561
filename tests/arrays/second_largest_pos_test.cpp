/*
 * Runs second_largest_pos on the shared cases, so it must print exactly the same dialogue as
 * second_largest for every input.
 */
#include "console_run.h"
#include "second_largest_cases.h"

namespace {

class SecondLargestPos : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(SecondLargestPos, ListsTheMembersAndTheSecondLargest) {
    EXPECT_EQ(console::output("second_largest_pos", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SecondLargestPos, ::testing::ValuesIn(second_largest::kCases),
                         console::NameOf());

} // namespace
