#include "console_run.h"

namespace {

// The counter starts from 0 in every run; 13 comes from the global changed in main2.
TEST(StaticExternDemo, CountsFiveCallsThenPrintsTheGlobal) {
    const char* expected = "1\n2\n3\n4\n5\n13\n";
    EXPECT_EQ(console::output("static_extern_demo", ""), expected);
    EXPECT_EQ(console::output("static_extern_demo", ""), expected);
}

} // namespace
