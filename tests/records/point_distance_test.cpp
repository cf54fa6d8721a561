/*
 * Runs point_distance on the shared point_distance cases; each output must equal expectedOutput,
 * so both builds must print identical distances.
 */
#include "point_distance_cases.h"

namespace {

class PointDistance : public ::testing::TestWithParam<point_distance::Case> {};

TEST_P(PointDistance, PrintsTheDistance) {
    EXPECT_EQ(console::output("point_distance", GetParam().input),
              point_distance::expectedOutput(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Points, PointDistance, ::testing::ValuesIn(point_distance::kCases),
                         console::NameOf());

} // namespace
