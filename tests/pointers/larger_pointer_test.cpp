#include "console_run.h"
#include "larger_cases.h"

#include <regex>
#include <string>

#ifdef __linux__
#include <sys/personality.h>
#endif

namespace {

class LargerPointer : public ::testing::TestWithParam<larger::Case> {};

// The address itself depends on the run: only its form is fixed.
TEST_P(LargerPointer, PrintsTheLargerValueAndItsAddress) {
    const std::string out = console::output("larger_pointer", GetParam().input);
    const std::regex expected(std::string("Upisi broj n: Upisi broj n2: Veca vrijednost je: ") +
                              GetParam().larger + "\nAdresa vece vrijednosti je: 0x[0-9a-f]+\n");
    EXPECT_TRUE(std::regex_match(out, expected)) << out;
}

INSTANTIATE_TEST_SUITE_P(Inputs, LargerPointer, ::testing::ValuesIn(larger::kCases));

#ifdef __linux__
// With address randomisation switched off, n and n2 lie at the same two addresses in every run,
// so the runs can be compared: the address printed names the variable that holds the larger
// value, and on equal values the first one, n.
class FixedAddresses : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = personality(0xffffffff);
        if (previous_ == -1 ||
            personality(static_cast<unsigned long>(previous_) | ADDR_NO_RANDOMIZE) == -1) {
            GTEST_SKIP() << "address randomisation cannot be switched off here";
        }
    }
    void TearDown() override {
        if (previous_ != -1) {
            personality(static_cast<unsigned long>(previous_));
        }
    }

    static std::string addressFor(const std::string& input) {
        const std::string out = console::output("larger_pointer", input);
        std::smatch m;
        static const std::regex line("Adresa vece vrijednosti je: (0x[0-9a-f]+)\n$");
        EXPECT_TRUE(std::regex_search(out, m, line)) << out;
        return m.empty() ? std::string() : m[1].str();
    }

  private:
    int previous_ = -1;
};

TEST_F(FixedAddresses, TheAddressNamesTheLargerAndOnEqualValuesTheFirst) {
    const std::string ofN2 = addressFor("5\n7\n");
    const std::string ofN = addressFor("7\n5\n");
    EXPECT_NE(ofN, ofN2);
    EXPECT_EQ(addressFor("4\n4\n"), ofN);
    EXPECT_EQ(addressFor("-8\n-3\n"), ofN2);
    EXPECT_EQ(addressFor("-3\n-8\n"), ofN);
}
#endif

} // namespace
