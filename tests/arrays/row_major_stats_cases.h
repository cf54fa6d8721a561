// Dialogue shared by the three programs that read a float matrix row by row
// (one block, an untyped block, rows of their own) and print the same results.
#pragma once

#include "console_run.h"

namespace row_major_stats {

const console::Dialogue kCases[] = {
    {"TwoByThree", "2 3\n1.5 -2 4\n0.25 3 7\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1retka i 1 stupca: Upisi broj 1retka i 2 stupca: Upisi broj 1retka i 3 stupca: "
     "Upisi broj 2retka i 1 stupca: Upisi broj 2retka i 2 stupca: Upisi broj 2retka i 3 stupca: "
     R"(1.5 -2 4 
0.25 3 7 
Minimalni broj je: -2
Maksimalni broj je: 7
Aritmeticka sredina je: 2.29167
)"},
    {"OneByOne", "1\n1\n4.5\n",
     R"(Upisi broj redaka: Upisi broj stupaca: Upisi broj 1retka i 1 stupca: 4.5 
Minimalni broj je: 4.5
Maksimalni broj je: 4.5
Aritmeticka sredina je: 4.5
)"},
    // an equal value never replaces the minimum or the maximum
    {"NegativeZeroThenZero", "1 2\n-0 0\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1retka i 1 stupca: Upisi broj 1retka i 2 stupca: "
     R"(-0 0 
Minimalni broj je: -0
Maksimalni broj je: -0
Aritmeticka sredina je: 0
)"},
    // the float sum has reached 2^24, so the added 1 is lost
    {"FloatSumLosesOne", "1 3\n16777216 1 -16777216\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1retka i 1 stupca: Upisi broj 1retka i 2 stupca: Upisi broj 1retka i 3 stupca: "
     R"(1.67772e+07 1 -1.67772e+07 
Minimalni broj je: -1.67772e+07
Maksimalni broj je: 1.67772e+07
Aritmeticka sredina je: 0
)"},
    {"MinimumAndMaximumInside", "2 2\n3 -7.25\n100 2\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1retka i 1 stupca: Upisi broj 1retka i 2 stupca: "
     "Upisi broj 2retka i 1 stupca: Upisi broj 2retka i 2 stupca: "
     R"(3 -7.25 
100 2 
Minimalni broj je: -7.25
Maksimalni broj je: 100
Aritmeticka sredina je: 24.4375
)"},
    {"TwoDigitRows", "10 1\n1 2 3 4 5 6 7 8 9 10\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1retka i 1 stupca: Upisi broj 2retka i 1 stupca: Upisi broj 3retka i 1 stupca: "
     "Upisi broj 4retka i 1 stupca: Upisi broj 5retka i 1 stupca: Upisi broj 6retka i 1 stupca: "
     "Upisi broj 7retka i 1 stupca: Upisi broj 8retka i 1 stupca: Upisi broj 9retka i 1 stupca: "
     "Upisi broj 10retka i 1 stupca: "
     R"(1 
2 
3 
4 
5 
6 
7 
8 
9 
10 
Minimalni broj je: 1
Maksimalni broj je: 10
Aritmeticka sredina je: 5.5
)"},
    // counts below 1, unreadable counts and too many elements end after the prompts
    {"NoRows", "0 3\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NoColumns", "3 0\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NegativeRows", "-2 3\n1 2 3 4 5 6\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NegativeColumns", "2 -3\n1 2 3 4 5 6\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"RowsNotANumber", "abc 2\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"ColumnsNotANumber", "1 abc\n5\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"RowsBeyondInt", "99999999999 1\n5\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"ColumnsBeyondInt", "1 99999999999\n5\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"ElementCountBeyondInt", "65536 65536\n1\n", "Upisi broj redaka: Upisi broj stupaca: "},
    {"NoInput", "", "Upisi broj redaka: Upisi broj stupaca: "},
    // reading stops at the first element that cannot be read
    {"ElementNotANumber", "2 2\n1 2\nx 4\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1retka i 1 stupca: Upisi broj 1retka i 2 stupca: "
     "Upisi broj 2retka i 1 stupca: "},
    {"InputEndsBeforeLastElement", "2 2\n1 2\n3\n",
     "Upisi broj redaka: Upisi broj stupaca: "
     "Upisi broj 1retka i 1 stupca: Upisi broj 1retka i 2 stupca: "
     "Upisi broj 2retka i 1 stupca: Upisi broj 2retka i 2 stupca: "},
};

} // namespace row_major_stats
