// Checks for the two programs that print a sorted block of random values 0 to 999.
#pragma once

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console_run.h"

namespace sorted_random {

const char kHeader[] = "Upisi broj redaka: Upisi broj stupaca: Ispis matrice: \n";

// The output is the header and `rows` lines of `cols` three-digit values, each followed by a
// blank, and the values grow (or repeat) along rows when `byColumns` is false, down columns
// when it is true.
inline ::testing::AssertionResult isSortedMatrix(const std::string& out, int rows, int cols,
                                                 bool byColumns) {
    const std::regex form(std::string(kHeader) + "((\\d{3} ){" + std::to_string(cols) + "}\n){" +
                          std::to_string(rows) + "}");
    if (!std::regex_match(out, form)) {
        return ::testing::AssertionFailure()
               << "not " << rows << " rows of " << cols << " three-digit values:\n"
               << out;
    }
    std::istringstream values(out.substr(sizeof(kHeader) - 1));
    std::vector<std::vector<int>> matrix(rows, std::vector<int>(cols));
    for (auto& row : matrix) {
        for (int& value : row) {
            values >> value;
        }
    }
    int previous = -1;
    for (int outer = 0; outer < (byColumns ? cols : rows); ++outer) {
        for (int inner = 0; inner < (byColumns ? rows : cols); ++inner) {
            const int value = byColumns ? matrix[inner][outer] : matrix[outer][inner];
            if (value < previous) {
                return ::testing::AssertionFailure() << "values out of order:\n" << out;
            }
            previous = value;
        }
    }
    return ::testing::AssertionSuccess();
}

struct ShapeCase {
    const char* name;
    const char* input;
    int rows;
    int cols;
};

inline void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

// Enough values (more than 1000) that repeats and values below 100 show up.
const ShapeCase kShapes[] = {
    {"OneByOne", "1 1\n", 1, 1},    {"TwoByThree", "2 3\n", 2, 3},
    {"ThreeByTwo", "3\n2\n", 3, 2}, {"OneRow", "1 12\n", 1, 12},
    {"OneColumn", "12 1\n", 12, 1}, {"ThirtyByForty", "30 40\n", 30, 40},
};

// Cases without any value: no rows prints the header alone, no columns an empty line per row;
// a negative count, or one that cannot be read, counts as 0.
const console::Dialogue kEmpty[] = {
    {"NoRows", "0 5\n", "Upisi broj redaka: Upisi broj stupaca: Ispis matrice: \n"},
    {"NoColumns", "3 0\n", "Upisi broj redaka: Upisi broj stupaca: Ispis matrice: \n\n\n\n"},
    {"NegativeRows", "-2 5\n", "Upisi broj redaka: Upisi broj stupaca: Ispis matrice: \n"},
    {"NegativeColumns", "2 -5\n", "Upisi broj redaka: Upisi broj stupaca: Ispis matrice: \n\n\n"},
    {"RowsNotANumber", "abc 3\n", "Upisi broj redaka: Upisi broj stupaca: Ispis matrice: \n"},
    {"ColumnsNotANumber", "2 abc\n",
     "Upisi broj redaka: Upisi broj stupaca: Ispis matrice: \n\n\n"},
    {"RowsBeyondInt", "99999999999 3\n",
     "Upisi broj redaka: Upisi broj stupaca: Ispis matrice: \n"},
    {"ColumnsBeyondInt", "1 99999999999\n",
     "Upisi broj redaka: Upisi broj stupaca: Ispis matrice: \n\n"},
    {"OnlyRows", "1\n", "Upisi broj redaka: Upisi broj stupaca: Ispis matrice: \n\n"},
    {"NoInput", "", "Upisi broj redaka: Upisi broj stupaca: Ispis matrice: \n"},
    // a block whose element count does not fit in an int is never taken
    {"ElementCountBeyondInt", "65536 65536\n", "Upisi broj redaka: Upisi broj stupaca: "},
};

} // namespace sorted_random
