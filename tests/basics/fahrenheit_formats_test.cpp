/*
 * Runs fahrenheit_formats without input; the same 93.33 result must appear plainly, then in
 * exponent form with two and then three decimals, and plainly again.
 */
#include "console_run.h"

TEST(FahrenheitFormats, ManipulatorsCarryOverFromLineToLine) {
    EXPECT_EQ(console::output("fahrenheit_formats", ""),
              R"(200 stupnja Fahrenheita je 93.33 stupnja Celzija.
200 stupnja Fahrenheita je 9.33e+01 stupnja Celzija.
200 stupnja Fahrenheita je 9.333e+01 stupnja Celzija.
200 stupnja Fahrenheita je 9.333e+01 stupnja Celzija.
200 stupnja Fahrenheita je 93.33 stupnja Celzija.
)");
}
