// Dialogue shared by the two programs that find the second largest member:
// both print the largest value left when one occurrence of the largest is set aside.
#pragma once

#include "console_run.h"

namespace second_largest {

const console::Dialogue kCases[] = {
    {"LargestFirst", "3\n9 1 5\n",
     "Upisi broj clanova: Upisi broj 1 clana: Upisi broj 2 clana: Upisi broj 3 clana: "
     R"(9 1 5 
Drugi maksimalni clan je: 5
)"},
    {"LargestLast", "4\n7 3 2 9\n",
     "Upisi broj clanova: Upisi broj 1 clana: Upisi broj 2 clana: Upisi broj 3 clana: "
     "Upisi broj 4 clana: "
     R"(7 3 2 9 
Drugi maksimalni clan je: 7
)"},
    {"TwoMembers", "2\n4 7\n",
     "Upisi broj clanova: Upisi broj 1 clana: Upisi broj 2 clana: "
     R"(4 7 
Drugi maksimalni clan je: 4
)"},
    {"TwoEqualMembers", "2\n6 6\n",
     "Upisi broj clanova: Upisi broj 1 clana: Upisi broj 2 clana: "
     R"(6 6 
Drugi maksimalni clan je: 6
)"},
    // a largest value that occurs twice is also the second largest
    {"LargestTwiceAtTheEnd", "3\n5 9 9\n",
     "Upisi broj clanova: Upisi broj 1 clana: Upisi broj 2 clana: Upisi broj 3 clana: "
     R"(5 9 9 
Drugi maksimalni clan je: 9
)"},
    {"LargestTwiceAtTheStart", "3\n9 9 1\n",
     "Upisi broj clanova: Upisi broj 1 clana: Upisi broj 2 clana: Upisi broj 3 clana: "
     R"(9 9 1 
Drugi maksimalni clan je: 9
)"},
    {"Negatives", "3\n-3 -1 -2\n",
     "Upisi broj clanova: Upisi broj 1 clana: Upisi broj 2 clana: Upisi broj 3 clana: "
     R"(-3 -1 -2 
Drugi maksimalni clan je: -2
)"},
    {"IntExtremes", "3\n-2147483648 2147483647 -2147483648\n",
     "Upisi broj clanova: Upisi broj 1 clana: Upisi broj 2 clana: Upisi broj 3 clana: "
     R"(-2147483648 2147483647 -2147483648 
Drugi maksimalni clan je: -2147483648
)"},
    {"TenMembers", "10\n3 8 1 10 4 6 2 9 5 7\n",
     "Upisi broj clanova: Upisi broj 1 clana: Upisi broj 2 clana: Upisi broj 3 clana: "
     "Upisi broj 4 clana: Upisi broj 5 clana: Upisi broj 6 clana: Upisi broj 7 clana: "
     "Upisi broj 8 clana: Upisi broj 9 clana: Upisi broj 10 clana: "
     R"(3 8 1 10 4 6 2 9 5 7 
Drugi maksimalni clan je: 9
)"},
    // too few members, or a count that cannot be read: only the message
    {"OneMember", "1\n5\n", "Upisi broj clanova: Premali a. Zavrsetak.\n"},
    {"NoMembers", "0\n", "Upisi broj clanova: Premali a. Zavrsetak.\n"},
    {"NegativeCount", "-4\n1 2 3 4\n", "Upisi broj clanova: Premali a. Zavrsetak.\n"},
    {"CountNotANumber", "abc\n", "Upisi broj clanova: Premali a. Zavrsetak.\n"},
    {"CountBeyondInt", "99999999999\n1 2\n", "Upisi broj clanova: Premali a. Zavrsetak.\n"},
    {"CountBelowInt", "-99999999999\n", "Upisi broj clanova: Premali a. Zavrsetak.\n"},
    {"NoInput", "", "Upisi broj clanova: Premali a. Zavrsetak.\n"},
    // reading stops at the first member that cannot be read
    {"MemberNotANumber", "3\n4 x 6\n",
     "Upisi broj clanova: Upisi broj 1 clana: Upisi broj 2 clana: "},
    {"InputEndsBeforeLastMember", "3\n4 5\n",
     "Upisi broj clanova: Upisi broj 1 clana: Upisi broj 2 clana: Upisi broj 3 clana: "},
};

} // namespace second_largest
