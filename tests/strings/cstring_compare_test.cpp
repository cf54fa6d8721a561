/*
 * Runs the cstring_compare program with no input and matches its whole output against one regular
 * expression. All fixed text is escaped to match literally, and only the two strcmp results for
 * unequal arrays are left open as a signed non-zero number.
 */
#include <cstring>
#include <regex>
#include <string>

#include "console_run.h"

namespace {

// The text as a regular expression that matches it literally.
std::string literal(const std::string& text) {
    std::string pattern;
    for (char ch : text) {
        // Each regex metacharacter gets a backslash in front, so "strcmp(niz1,niz3)" becomes
        // "strcmp\(niz1,niz3\)".
        if (std::strchr(R"(\^$.|?*+()[]{})", ch) != nullptr) {
            pattern += '\\';
        }
        pattern += ch;
    }
    return pattern;
}

} // namespace

// The non-zero strcmp results are the library's own: only their signs are fixed.
TEST(CstringCompare, ComparesArraysAndStrings) {
    // A minus sign and a number without a leading zero, e.g. -1 or -32 but not -0 or -.
    const std::string negative = "-[1-9][0-9]*";
    const std::string positive = "[1-9][0-9]*";
    const std::string expected = literal(R"(Usporedba char array[] nizova (moguce i u C i C++)
Naredba strcmp(niz1,niz3) daje rezultat: 0
Naredba strcmp(niz1,niz2) daje rezultat: )") +
                                 negative + literal(R"(
Naredba strcmp(niz2,niz1) daje rezultat: )") +
                                 positive + literal(R"(
Naredba niz1==niz2 daje rezultat: 0
Naredba niz1==niz3 daje rezultat: 0
Naredba strlen(niz1) daje rezultat: 7

Usporedba stringova (moguce samo u C++)
Naredba niz4==niz6 daje rezultat: 1
Naredba niz4==niz5 daje rezultat: 0
Naredba niz4!=niz5 daje rezultat: 1
Naredba niz4.length() daje rezultat: 7

)");
    const std::string out = console::output("cstring_compare", "");
    EXPECT_TRUE(std::regex_match(out, std::regex(expected))) << out;
}
