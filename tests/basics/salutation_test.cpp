/*
 * With empty input the gender stays blank, and salutation must print its third text.
 */
#include "console_run.h"

TEST(Salutation, BlankGenderGetsTheThirdText) {
    EXPECT_EQ(console::output("salutation", ""), "Hm a kaj se onda pise,\n");
}
