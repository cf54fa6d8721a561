/*
 * Checks the ten fixed lines of sentence_printer, where a two-decimal fixed format, once set,
 * still applies to the next value.
 */
#include "console_run.h"

TEST(SentencePrinter, PrintsTenLinesWithStickyFixedPrecision) {
    EXPECT_EQ(console::output("sentence_printer", ""), R"(Recenica za ispis.
120
100
16.6667
16.67
16.67
Ovo je jedna C++ recenica.
Ja imam 100 godina, a moj postanski broj je 10000.
Prva recenica.
Druga recenica.
)");
}
