/*
 * Checks the fixed output of currency_table, which reads no input and prints two tables of amounts
 * from 5 to 50 in steps of 5.
 */
#include "console_run.h"

namespace {

// Values are right-aligned in columns of width 10 with two decimals, and each table is followed by
// two blank lines.
TEST(CurrencyTable, PrintsBothTables) {
    EXPECT_EQ(console::output("currency_table", ""), R"(Kune pretvorene u USD i Eure:

      Kune        USD
      5.00       0.71
     10.00       1.41
     15.00       2.12
     20.00       2.82
     25.00       3.53
     30.00       4.23
     35.00       4.94
     40.00       5.64
     45.00       6.35
     50.00       7.06


      Kune       Euri
      5.00       0.65
     10.00       1.30
     15.00       1.96
     20.00       2.61
     25.00       3.26
     30.00       3.91
     35.00       4.57
     40.00       5.22
     45.00       5.87
     50.00       6.52


)");
}

} // namespace
