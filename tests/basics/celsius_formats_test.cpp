/*
 * Expects celsius_formats, run without input, to print one-decimal values, then the same values
 * cut to integers, then one decimal again.
 */
#include "console_run.h"

TEST(CelsiusFormats, PrintsOneDecimalThenCutIntegers) {
    EXPECT_EQ(console::output("celsius_formats", ""),
              R"(32.1 stupnja Celzijevih je 89.8 stupnja Farenhajta.
32 stupnja Celzijevih je 89 stupnja Farenhajta.
32.1 stupnja Celzija je 89.8 stupnja Farenhajta.
)");
}
