#include <filesystem>
#include <map>
#include <string>

#include "console_run.h"
#include "reverse_file_cases.h"
#include "unwritable_file.h"

namespace {

using Files = std::map<std::string, std::string>;

// everything printed before the file backwards
const std::string kHeading = "Upisivanje u datoteku\n"
                             "Upisi string, redak po redak. Izlaz za string 0: \n";

class CharFileReverse : public ::testing::TestWithParam<reverse_file::Case> {};

TEST_P(CharFileReverse, StoresLinesAndPrintsTheFileBackwards) {
    const console::RunResult result = console::run("char_file_reverse", GetParam().input);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, kHeading + GetParam().reversed);
    EXPECT_EQ(result.files, (Files{{"afile.txt", GetParam().file}}));
}

INSTANTIATE_TEST_SUITE_P(Lines, CharFileReverse, ::testing::ValuesIn(reverse_file::kCases),
                         console::NameOf());

// the file is emptied at open, so nothing of the earlier bytes is read back
TEST(CharFileReversePrepared, LongerEarlierFileIsEmptied) {
    console::RunOptions options;
    options.files = {{"afile.txt", "stari redak\njos jedan\ni treci\n"}};
    const console::RunResult result = console::run("char_file_reverse", "xy\n0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, kHeading + "yx\n");
    EXPECT_EQ(result.files, (Files{{"afile.txt", "xy\n"}}));
}

TEST(CharFileReversePrepared, FileThatCannotBeOpened) {
    console::RunOptions options;
    options.prepare = [](const std::filesystem::path& dir) {
        std::filesystem::create_directory(dir / "afile.txt");
    };
    const console::RunResult result = console::run("char_file_reverse", "abc\nde\n0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, kHeading + "\n");
    EXPECT_EQ(result.files, Files{});
}

// the one stream for reading and writing does not open on a file that cannot be written:
// the position query fails and only the final line break is printed
TEST(CharFileReversePrepared, EarlierFileThatCannotBeWritten) {
    const files_test::UnwritableFile earlier("abc\nde\n");
    if (!earlier.usable()) {
        GTEST_SKIP() << files_test::UnwritableFile::kNotUsable;
    }
    console::RunOptions options;
    options.prepare = earlier.linkedAs("afile.txt");
    const console::RunResult result = console::run("char_file_reverse", "xy\n0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, kHeading + "\n");
    EXPECT_EQ(result.files, (Files{{"afile.txt", "abc\nde\n"}}));
}

} // namespace
