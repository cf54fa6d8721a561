/*
 * Runs untyped_block_stats once for each dialogue in row_major_stats::kCases and expects its
 * console output to equal that case's text exactly.
 */
#include "console_run.h"
#include "row_major_stats_cases.h"

namespace {

class UntypedBlockStats : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(UntypedBlockStats, ListsTheMatrixAndItsStatistics) {
    EXPECT_EQ(console::output("untyped_block_stats", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, UntypedBlockStats, ::testing::ValuesIn(row_major_stats::kCases),
                         console::NameOf());

} // namespace
