// Lines shared by char_file_reverse and line_file_reverse: both store the typed lines in
// afile.txt and print the whole file backwards after a fixed heading of their own.
#pragma once

#include <ostream>
#include <string>

namespace reverse_file {

using namespace std::string_literals;

struct Case {
    const char* name;
    std::string input;
    std::string reversed; // printed after the heading
    std::string file;     // afile.txt left behind
};

inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case kCases[] = {
    {"TwoLines", "abc\nde\n0\n", "edcba\n", "abc\nde\n"},
    {"FirstLineZero", "0\nabc\n", "\n", ""},
    // blanks are mirrored, empty lines stored but add nothing
    {"BlanksAndEmptyLines", " a b \n\n\nxy\n0\n", "yx b a \n", " a b \n\n\nxy\n"},
    {"OnlyExactZeroEnds", "00\n 0\n0 \n0\nne\n", " 00 00\n", "00\n 0\n0 \n"},
    {"ZeroWithoutLineBreak", "ab\n0", "ba\n", "ab\n"},
    {"EndsWithoutZero", "abc\nde", "edcba\n", "abc\nde\n"},
    {"BytesKeptAsTyped", "a\0b\xff\n0\n"s,
     "\xff"
     "b\0a\n"s,
     "a\0b\xff\n"s},
    {"NoInput", "", "\n", ""},
};

} // namespace reverse_file
