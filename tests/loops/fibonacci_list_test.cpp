#include "console_run.h"

namespace {

struct Case {
    const char* name;
    const char* input;
    const char* lines;
};

const char kPrompt[] = "Upisi za koliko brojeva fibonnacijevog niza zelis izracun: ";

const char kFirstTwo[] = "0 fibonaccijev broj je 1\n1 fibonaccijev broj je 1\n";

// Every number that fits in int: the one on line 45 is the last.
const char kAllInInt[] = R"(0 fibonaccijev broj je 1
1 fibonaccijev broj je 1
2 fibonaccijev broj je 2
3 fibonaccijev broj je 3
4 fibonaccijev broj je 5
5 fibonaccijev broj je 8
6 fibonaccijev broj je 13
7 fibonaccijev broj je 21
8 fibonaccijev broj je 34
9 fibonaccijev broj je 55
10 fibonaccijev broj je 89
11 fibonaccijev broj je 144
12 fibonaccijev broj je 233
13 fibonaccijev broj je 377
14 fibonaccijev broj je 610
15 fibonaccijev broj je 987
16 fibonaccijev broj je 1597
17 fibonaccijev broj je 2584
18 fibonaccijev broj je 4181
19 fibonaccijev broj je 6765
20 fibonaccijev broj je 10946
21 fibonaccijev broj je 17711
22 fibonaccijev broj je 28657
23 fibonaccijev broj je 46368
24 fibonaccijev broj je 75025
25 fibonaccijev broj je 121393
26 fibonaccijev broj je 196418
27 fibonaccijev broj je 317811
28 fibonaccijev broj je 514229
29 fibonaccijev broj je 832040
30 fibonaccijev broj je 1346269
31 fibonaccijev broj je 2178309
32 fibonaccijev broj je 3524578
33 fibonaccijev broj je 5702887
34 fibonaccijev broj je 9227465
35 fibonaccijev broj je 14930352
36 fibonaccijev broj je 24157817
37 fibonaccijev broj je 39088169
38 fibonaccijev broj je 63245986
39 fibonaccijev broj je 102334155
40 fibonaccijev broj je 165580141
41 fibonaccijev broj je 267914296
42 fibonaccijev broj je 433494437
43 fibonaccijev broj je 701408733
44 fibonaccijev broj je 1134903170
45 fibonaccijev broj je 1836311903
)";

const Case kCases[] = {
    {"Zero", "0\n", "0 fibonaccijev broj je 1\n"},
    {"One", "1\n", kFirstTwo},
    {"Two", "2\n", kFirstTwo},
    {"Negative", "-4\n", kFirstTwo},
    {"Three", "3\n",
     "0 fibonaccijev broj je 1\n1 fibonaccijev broj je 1\n"
     "2 fibonaccijev broj je 2\n"},
    {"Six", "6\n",
     R"(0 fibonaccijev broj je 1
1 fibonaccijev broj je 1
2 fibonaccijev broj je 2
3 fibonaccijev broj je 3
4 fibonaccijev broj je 5
5 fibonaccijev broj je 8
)"},
    {"NotANumber", "abc\n", "0 fibonaccijev broj je 1\n"},
    {"NoInput", "", "0 fibonaccijev broj je 1\n"},
    {"BeyondIntNegative", "-99999999999\n", kFirstTwo},
    // larger counts stop at the last number that fits in int
    {"FortySix", "46\n", kAllInInt},
    {"FortySeven", "47\n", kAllInInt},
    {"LargestInt", "2147483647\n", kAllInInt},
    {"BeyondInt", "99999999999\n", kAllInInt},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class FibonacciList : public ::testing::TestWithParam<Case> {};

TEST_P(FibonacciList, PrintsTheNumberedSequence) {
    // The prompt has no line break, so the first line follows it directly.
    EXPECT_EQ(console::output("fibonacci_list", GetParam().input),
              std::string(kPrompt) + GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Counts, FibonacciList, ::testing::ValuesIn(kCases), console::NameOf());

} // namespace
