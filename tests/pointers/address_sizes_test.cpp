#include "console_run.h"

#include <regex>
#include <set>
#include <string>

namespace {

// Addresses and the size of a pointer belong to the platform: they are checked by form;
// an address read from a pointer must equal the one taken directly.
TEST(AddressSizes, WritesAddressesAndSizes) {
    const std::string out = console::output("address_sizes", "");
    const std::regex expected("Adresa od a: (0x[0-9a-f]+)\n"
                              "Adresa od a: \\1\n"
                              "Adresa od b: (0x[0-9a-f]+)\n"
                              "Adresa od b: \\2\n"
                              "\n"
                              "Adresa od x: (0x[0-9a-f]+)\n"
                              "Adresa od y: (0x[0-9a-f]+)\n"
                              "\n"
                              "Velicina od a: 4\n"
                              "Velicina od b: 1\n"
                              "Velicina od x: ([1-9][0-9]*)\n"
                              "Velicina od y: \\5\n"
                              "\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(out, m, expected)) << out;
    const std::set<std::string> distinct = {m[1].str(), m[2].str(), m[3].str(), m[4].str()};
    EXPECT_EQ(distinct.size(), 4u) << out;
}

} // namespace
