/*
 * Checks the fixed output of reference_return: the five values, then the list again after elements
 * 1 and 2 change.
 */
#include "console_run.h"

namespace {

TEST(ReferenceReturn, ChangesElementsOneAndTwoThroughTheReference) {
    EXPECT_EQ(console::output("reference_return", ""), R"(vrijednosti prije promjene
vals[0] = 10.1
vals[1] = 12.6
vals[2] = 33.1
vals[3] = 24.1
vals[4] = 50
vrijednosti nakon promjene
vals[0] = 10.1
vals[1] = 20.23
vals[2] = 70.8
vals[3] = 24.1
vals[4] = 50
)");
}

} // namespace
