/*
 * Checks that malloc_address prints its block address in hex pointer form, followed by a full
 * stop.
 */
#include "console_run.h"

#include <regex>
#include <string>

namespace {

TEST(MallocAddress, WritesTheBlockAddressFollowedByAFullStop) {
    const std::string out = console::output("malloc_address", "");
    EXPECT_TRUE(std::regex_match(out, std::regex("Pocetna adresa bloka je: 0x[0-9a-f]+\\.\n")))
        << out;
}

} // namespace
