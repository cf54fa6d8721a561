#include <string>
#include <tuple>

#include "console_run.h"

// point_distance and point_distance_split are one program built two ways:
// every case runs against both.
namespace {

struct Case {
    const char* name;
    const char* input;
    const char* distance;
};

const Case kCases[] = {
    {"WholeDistance", "0 0\n3 4\n", "5"},
    {"PointsExchanged", "3 4\n0 0\n", "5"},
    {"ReflectedThroughOrigin", "-3 -4\n0 0\n", "5"},
    {"NegativeAndFractional", "-1 2.5\n2 -1.5\n", "5"},
    {"SixSignificantDigits", "1 1\n2 2\n", "1.41421"},
    {"SamePointTwice", "7.5 -2\n7.5 -2\n", "0"},
    {"AllOnOneLine", "0 0 0 123456.7", "123457"},
    {"MillionInScientific", "0 0\n1000000 0\n", "1e+06"},
    {"SmallInScientific", "0 0\n0.00001 0\n", "1e-05"},
    {"SquareBeyondDouble", "0 0\n1e200 0\n", "inf"},
    // coordinates never read count as 0
    {"InputEndsAfterFirstPoint", "3 4\n", "5"},
    {"SecondPointNotANumber", "1 1\nx 5\n", "1.41421"},
    {"CoordinateBeyondDouble", "1e999 0\n0 0\n", "inf"},
    {"Letters", "abc\n", "0"},
    {"NoInput", "", "0"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

using Param = std::tuple<std::string, Case>;

class PointDistance : public ::testing::TestWithParam<Param> {};

// The prompts have no line break, so the whole dialogue is one line.
TEST_P(PointDistance, PrintsTheDistance) {
    const auto& [program, c] = GetParam();
    EXPECT_EQ(console::output(program, c.input),
              std::string("Upisite koordinate tocke t1:Upisite koordinate tocke t2:"
                          "Udaljenost izmedu t1 i t2 je ") +
                  c.distance + "\n");
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, PointDistance,
                         ::testing::Combine(::testing::Values("point_distance",
                                                              "point_distance_split"),
                                            ::testing::ValuesIn(kCases)),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
