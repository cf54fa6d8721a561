#include <filesystem>
#include <map>
#include <string>

#include "console_run.h"
#include "reverse_file_cases.h"
#include "unwritable_file.h"

namespace {

using Files = std::map<std::string, std::string>;

// everything printed before the lines backwards
const std::string kHeading = "Upisivanje u datoteku\n"
                             "Upisi string, redak po redak. Izlaz za string 0: \n"
                             "Obrnuti ispis.\n";

class LineFileReverse : public ::testing::TestWithParam<reverse_file::Case> {};

TEST_P(LineFileReverse, StoresLinesAndPrintsThemBackwards) {
    const console::RunResult result = console::run("line_file_reverse", GetParam().input);
    EXPECT_TRUE(console::finishedCleanly(result));
    // The Obrnuti ispis. heading comes before the reversed text in every test here, even when
    // nothing could be stored.
    EXPECT_EQ(result.out, kHeading + GetParam().reversed);
    EXPECT_EQ(result.files, (Files{{"afile.txt", GetParam().file}}));
}

INSTANTIATE_TEST_SUITE_P(Lines, LineFileReverse, ::testing::ValuesIn(reverse_file::kCases),
                         console::NameOf());

TEST(LineFileReversePrepared, LongerEarlierFileIsEmptied) {
    console::RunOptions options;
    // Three earlier lines give way to the single typed line, which is then read back and reversed
    // to yx.
    options.files = {{"afile.txt", "stari redak\njos jedan\ni treci\n"}};
    const console::RunResult result = console::run("line_file_reverse", "xy\n0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, kHeading + "yx\n");
    EXPECT_EQ(result.files, (Files{{"afile.txt", "xy\n"}}));
}

TEST(LineFileReversePrepared, FileThatCannotBeOpened) {
    console::RunOptions options;
    options.prepare = [](const std::filesystem::path& dir) {
        // A directory named afile.txt stops the open, so nothing is stored or read and only the
        // closing line break follows the heading.
        std::filesystem::create_directory(dir / "afile.txt");
    };
    const console::RunResult result = console::run("line_file_reverse", "abc\nde\n0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, kHeading + "\n");
    EXPECT_EQ(result.files, Files{});
}

// an earlier file that cannot be written but can be read: its lines are joined and reversed
TEST(LineFileReversePrepared, EarlierFileThatCannotBeWritten) {
    const files_test::UnwritableFile earlier("abc\n\nde f\n");
    if (!earlier.usable()) {
        GTEST_SKIP() << files_test::UnwritableFile::kNotUsable;
    }
    console::RunOptions options;
    options.prepare = earlier.linkedAs("afile.txt");
    const console::RunResult result = console::run("line_file_reverse", "xy\n0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    // The typed xy is not stored. The lines abc, an empty one and de f are read from the earlier
    // file, joined to abcde f and reversed to f edcba.
    EXPECT_EQ(result.out, kHeading + "f edcba\n");
    EXPECT_EQ(result.files, (Files{{"afile.txt", "abc\n\nde f\n"}}));
}

} // namespace
