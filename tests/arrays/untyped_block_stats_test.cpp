#include "console_run.h"
#include "row_major_stats_cases.h"

namespace {

using row_major_stats::Case;

class UntypedBlockStats : public ::testing::TestWithParam<Case> {};

TEST_P(UntypedBlockStats, ListsTheMatrixAndItsStatistics) {
    EXPECT_EQ(console::output("untyped_block_stats", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, UntypedBlockStats, ::testing::ValuesIn(row_major_stats::kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
