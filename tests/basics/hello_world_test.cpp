/*
 * Runs hello_world without input and expects exactly its one greeting line.
 */
#include "console_run.h"

TEST(HelloWorld, GreetsOnOneLine) {
    EXPECT_EQ(console::output("hello_world", ""), "HEY, you, I'm alive! Oh, and Hello World!\n");
}
