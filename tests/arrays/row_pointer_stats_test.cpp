/*
 * Runs row_pointer_stats on the shared row-major cases, so its output must match the same expected
 * text, case for case.
 */
#include "console_run.h"
#include "row_major_stats_cases.h"

namespace {

class RowPointerStats : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(RowPointerStats, ListsTheMatrixAndItsStatistics) {
    EXPECT_EQ(console::output("row_pointer_stats", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, RowPointerStats, ::testing::ValuesIn(row_major_stats::kCases),
                         console::NameOf());

} // namespace
