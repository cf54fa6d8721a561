/*
 * Runs block_matrix_stats on each shared row-major case and requires its console output to equal
 * the expected dialogue text exactly, character for character.
 */
#include "console_run.h"
#include "row_major_stats_cases.h"

namespace {

class BlockMatrixStats : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(BlockMatrixStats, ListsTheMatrixAndItsStatistics) {
    EXPECT_EQ(console::output("block_matrix_stats", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BlockMatrixStats, ::testing::ValuesIn(row_major_stats::kCases),
                         console::NameOf());

} // namespace
