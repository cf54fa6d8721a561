#include <filesystem>
#include <map>
#include <string>

#include "console_run.h"

namespace {

using Files = std::map<std::string, std::string>;

struct Case {
    const char* name;
    std::string input;
    std::string output;
    std::string file; // afile.txt left behind
};

using namespace std::string_literals;

const Case kCases[] = {
    {"TwoLines", "abc\nde\n0\n",
     "Upisivanje u datoteku\n"
     "Upisi string, redak po redak. Izlaz za string 0: \n"
     "Obrnuti ispis.\n"
     "edcba\n",
     "abc\nde\n"},
    {"FirstLineZero", "0\nabc\n",
     "Upisivanje u datoteku\n"
     "Upisi string, redak po redak. Izlaz za string 0: \n"
     "Obrnuti ispis.\n"
     "\n",
     ""},
    // blanks are mirrored, empty lines stored but add nothing
    {"BlanksAndEmptyLines", " a b \n\n\nxy\n0\n",
     "Upisivanje u datoteku\n"
     "Upisi string, redak po redak. Izlaz za string 0: \n"
     "Obrnuti ispis.\n"
     "yx b a \n",
     " a b \n\n\nxy\n"},
    {"OnlyExactZeroEnds", "00\n 0\n0 \n0\nne\n",
     "Upisivanje u datoteku\n"
     "Upisi string, redak po redak. Izlaz za string 0: \n"
     "Obrnuti ispis.\n"
     " 00 00\n",
     "00\n 0\n0 \n"},
    {"ZeroWithoutLineBreak", "ab\n0",
     "Upisivanje u datoteku\n"
     "Upisi string, redak po redak. Izlaz za string 0: \n"
     "Obrnuti ispis.\n"
     "ba\n",
     "ab\n"},
    {"EndsWithoutZero", "abc\nde",
     "Upisivanje u datoteku\n"
     "Upisi string, redak po redak. Izlaz za string 0: \n"
     "Obrnuti ispis.\n"
     "edcba\n",
     "abc\nde\n"},
    {"BytesKeptAsTyped", "a\0b\xff\n0\n"s,
     "Upisivanje u datoteku\n"
     "Upisi string, redak po redak. Izlaz za string 0: \n"
     "Obrnuti ispis.\n"
     "\xff"
     "b\0a\n"s,
     "a\0b\xff\n"s},
    {"NoInput", "",
     "Upisivanje u datoteku\n"
     "Upisi string, redak po redak. Izlaz za string 0: \n"
     "Obrnuti ispis.\n"
     "\n",
     ""},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class LineFileReverse : public ::testing::TestWithParam<Case> {};

TEST_P(LineFileReverse, StoresLinesAndPrintsThemBackwards) {
    const console::RunResult result = console::run("line_file_reverse", GetParam().input);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, GetParam().output);
    EXPECT_EQ(result.files, (Files{{"afile.txt", GetParam().file}}));
}

INSTANTIATE_TEST_SUITE_P(Lines, LineFileReverse, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineFileReversePrepared, LongerEarlierFileIsEmptied) {
    console::RunOptions options;
    options.files = {{"afile.txt", "stari redak\njos jedan\ni treci\n"}};
    const console::RunResult result = console::run("line_file_reverse", "xy\n0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, "Upisivanje u datoteku\n"
                          "Upisi string, redak po redak. Izlaz za string 0: \n"
                          "Obrnuti ispis.\n"
                          "yx\n");
    EXPECT_EQ(result.files, (Files{{"afile.txt", "xy\n"}}));
}

TEST(LineFileReversePrepared, FileThatCannotBeOpened) {
    console::RunOptions options;
    options.prepare = [](const std::filesystem::path& dir) {
        std::filesystem::create_directory(dir / "afile.txt");
    };
    const console::RunResult result = console::run("line_file_reverse", "abc\nde\n0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, "Upisivanje u datoteku\n"
                          "Upisi string, redak po redak. Izlaz za string 0: \n"
                          "Obrnuti ispis.\n"
                          "\n");
    EXPECT_EQ(result.files, Files{});
}

} // namespace
