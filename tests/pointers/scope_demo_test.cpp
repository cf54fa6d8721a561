#include "console_run.h"

namespace {

// The call changes the global but not the num of main.
TEST(ScopeDemo, PrintsGlobalAndLocalBeforeInsideAndAfterTheCall) {
    EXPECT_EQ(console::output("scope_demo", ""),
              R"(Unutar glavne funkcije main(), globalna varijabla g_num je 100.
Lokalna varijabla num is 20.

Unutar funkcije moja_funkcija, globalna varijabla g_num je 0.
Lokalna varijabla num is 600.

Nakon zvanja funkcije moja_funkcija, unutar glavne funkcije main() globalna varijabla g_num je 0.
Lokalna varijabla num is 20.

)");
}

} // namespace
