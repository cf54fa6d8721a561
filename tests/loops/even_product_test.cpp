#include "console_run.h"

TEST(EvenProduct, PrintsTheProductOfTheEvenNumbersUpToSix) {
    EXPECT_EQ(console::output("even_product", ""), "Umnozak parnih brojeva do broja 6 je 48.\n");
}

TEST(EvenProduct, IgnoresInput) {
    EXPECT_EQ(console::output("even_product", "10\n"),
              "Umnozak parnih brojeva do broja 6 je 48.\n");
}
