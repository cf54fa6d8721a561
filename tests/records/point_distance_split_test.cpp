/*
 * Runs point_distance_split on the shared point_distance cases; each output must equal
 * expectedOutput, so both builds must print identical distances.
 */
#include "point_distance_cases.h"

namespace {

class PointDistanceSplit : public ::testing::TestWithParam<point_distance::Case> {};

TEST_P(PointDistanceSplit, PrintsTheDistance) {
    EXPECT_EQ(console::output("point_distance_split", GetParam().input),
              point_distance::expectedOutput(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Points, PointDistanceSplit, ::testing::ValuesIn(point_distance::kCases),
                         console::NameOf());

} // namespace
