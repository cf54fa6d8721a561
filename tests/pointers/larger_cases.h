// Inputs shared by larger_value and larger_pointer: both read two ints and print the larger;
// larger_pointer adds the address where it is stored.
#pragma once

#include <ostream>

namespace larger {

struct Case {
    const char* input;
    const char* larger;
};

inline void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.input << '"';
}

const Case kCases[] = {
    {"5\n7\n", "7"},
    {"7\n5\n", "7"},
    {"4 4\n", "4"},
    {"-3\n-8\n", "-3"},
    {"-2147483648\n2147483647\n", "2147483647"},
    {"5\nx\n", "5"},  // n2 is read as 0
    {"-5\nx\n", "0"}, // and takes part as 0
    {"x\n7\n", "0"},  // the failed stream skips the second read: both are 0
    {"", "0"},
};

} // namespace larger
