// point_distance and point_distance_split are one program built two ways:
// both test files run these cases.
#pragma once

#include <ostream>
#include <string>

#include "console_run.h"

namespace point_distance {

struct Case {
    const char* name;
    const char* input;
    const char* distance;
};

inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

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

// The prompts have no line break, so the whole dialogue is one line.
inline std::string expectedOutput(const Case& c) {
    return std::string("Upisite koordinate tocke t1:Upisite koordinate tocke t2:"
                       "Udaljenost izmedu t1 i t2 je ") +
           c.distance + "\n";
}

} // namespace point_distance
