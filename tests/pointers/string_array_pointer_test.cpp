/*
 * Checks that string_array_pointer prints the same five strings twice, first listed by index, then
 * through a pointer.
 */
#include "console_run.h"

namespace {

TEST(StringArrayPointer, ListsTheArrayByIndexAndThroughAPointer) {
    EXPECT_EQ(console::output("string_array_pointer", ""),
              R"(Upotrebljavajuci operator pridruzivanja
prvi string
drugi string
treci string
cetvrti string
peti string

Upotrebljavajuci pokazivac
prvi string
drugi string
treci string
cetvrti string
peti string
)");
}

} // namespace
