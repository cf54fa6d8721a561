#include "console_run.h"
#include "second_largest_cases.h"

namespace {

using second_largest::Case;

class SecondLargest : public ::testing::TestWithParam<Case> {};

TEST_P(SecondLargest, ListsTheMembersAndTheSecondLargest) {
    EXPECT_EQ(console::output("second_largest", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SecondLargest, ::testing::ValuesIn(second_largest::kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
