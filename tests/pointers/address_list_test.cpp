#include "console_run.h"

#include <regex>
#include <set>
#include <string>

namespace {

// The addresses depend on the run: their form is checked, and each variable's address
// must be the same number in decimal and in pointer notation.
TEST(AddressList, WritesEachAddressInDecimalAndAsPointer) {
    const std::string out = console::output("address_list", "");
    const std::regex expected("Address of a: ([0-9]+)\n"
                              "Address of b: ([0-9]+)\n"
                              "Address of c: ([0-9]+)\n"
                              "Address of d: ([0-9]+)\n"
                              "Address of e: ([0-9]+)\n"
                              "\n"
                              "Address of a: 0x([0-9a-f]+)\n"
                              "Address of b: 0x([0-9a-f]+)\n"
                              "Address of c: 0x([0-9a-f]+)\n"
                              "Address of d: 0x([0-9a-f]+)\n"
                              "Address of e: 0x([0-9a-f]+)\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(out, m, expected)) << out;
    std::set<unsigned long long> distinct;
    for (int i = 1; i <= 5; ++i) {
        const unsigned long long decimal = std::stoull(m[i].str(), nullptr, 10);
        EXPECT_EQ(decimal, std::stoull(m[i + 5].str(), nullptr, 16)) << "variable " << i;
        distinct.insert(decimal);
    }
    EXPECT_EQ(distinct.size(), 5u) << out;
}

} // namespace
