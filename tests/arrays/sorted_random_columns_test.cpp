/*
 * Checks sorted_random_columns: each shape must give rows of three-digit values ascending down
 * every column, and each count giving no values must give exact text.
 */
#include "console_run.h"
#include "sorted_random_checks.h"

namespace {

using sorted_random::ShapeCase;

class SortedRandomColumns : public ::testing::TestWithParam<ShapeCase> {};

// Random values have no fixed text to compare, so isSortedMatrix checks the layout and the order,
// and true selects column order.
TEST_P(SortedRandomColumns, PrintsThreeDigitValuesAscendingDownEachColumn) {
    const ShapeCase& c = GetParam();
    EXPECT_TRUE(sorted_random::isSortedMatrix(console::output("sorted_random_columns", c.input),
                                              c.rows, c.cols, true));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SortedRandomColumns, ::testing::ValuesIn(sorted_random::kShapes),
                         console::NameOf());

class SortedRandomColumnsEmpty : public ::testing::TestWithParam<console::Dialogue> {};

TEST_P(SortedRandomColumnsEmpty, PrintsNoValues) {
    EXPECT_EQ(console::output("sorted_random_columns", GetParam().input), GetParam().expected);
}

// The empty cases compare the whole output, header included.
INSTANTIATE_TEST_SUITE_P(Counts, SortedRandomColumnsEmpty,
                         ::testing::ValuesIn(sorted_random::kEmpty), console::NameOf());

} // namespace
