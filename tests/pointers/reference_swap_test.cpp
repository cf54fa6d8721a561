/*
 * Checks that reference_swap prints a as 100 and b as 200, then exchanged.
 */
#include "console_run.h"

namespace {

TEST(ReferenceSwap, ExchangesTheTwoValues) {
    EXPECT_EQ(console::output("reference_swap", ""), R"(Prije zamjene, vrijednost od a :100
Prije zamjene, vrijednost od b :200
Poslije zamjene, vrijednost od a :200
Poslije zamjene, vrijednost od b :100
)");
}

} // namespace
