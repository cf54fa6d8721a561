/*
 * Checks sorted_random_rows: each shape must give rows of three-digit values that never decrease
 * along a row, and counts giving no values must give exact text.
 */
#include "console_run.h"
#include "sorted_random_checks.h"

namespace {

using sorted_random::ShapeCase;

class SortedRandomRows : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SortedRandomRows, PrintsThreeDigitValuesAscendingAlongEachRow) {
    const ShapeCase& c = GetParam();
    // false selects row order in isSortedMatrix, since random output has no fixed text to compare.
    EXPECT_TRUE(sorted_random::isSortedMatrix(console::output("sorted_random_rows", c.input),
                                              c.rows, c.cols, false));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SortedRandomRows, ::testing::ValuesIn(sorted_random::kShapes),
                         console::NameOf());

class SortedRandomRowsEmpty : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(SortedRandomRowsEmpty, PrintsNoValues) {
    EXPECT_EQ(console::output("sorted_random_rows", GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, SortedRandomRowsEmpty, ::testing::ValuesIn(sorted_random::kEmpty),
                         console::NameOf());

} // namespace
