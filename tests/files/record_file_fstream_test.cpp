/*
 * Checks record_file_fstream, which writes typed name, surname and year records to afile.txt until
 * a surname of 0, then reads the file back and prints each line. The cases come from
 * record_file::kCases and kEarlier. Each test also checks the file left behind.
 */
#include <filesystem>
#include <map>
#include <string>

#include "console_run.h"
#include "record_file_cases.h"
#include "unwritable_file.h"

namespace {

using Files = std::map<std::string, std::string>;

// everything printed before the lines read back
const std::string kDialogue = "Upisivanje u datoteku\n"
                              "Upisi ime, prezime i godinu rodenja: \n"
                              "Citanje iz datoteke, redak po redak.\n";

class RecordFileFstream : public ::testing::TestWithParam<record_file::Case> {};

TEST_P(RecordFileFstream, WritesRecordLinesAndReadsThemBack) {
    const console::RunResult result = console::run("record_file_fstream", GetParam().input);
    EXPECT_TRUE(console::finishedCleanly(result));
    // The console shows the fixed dialogue and then exactly the text stored in afile.txt, so every
    // stored line is printed back as it stands. With several records the prompt still appears only
    // once.
    EXPECT_EQ(result.out, kDialogue + GetParam().file);
    EXPECT_EQ(result.files, (Files{{"afile.txt", GetParam().file}}));
}

INSTANTIATE_TEST_SUITE_P(Records, RecordFileFstream, ::testing::ValuesIn(record_file::kCases),
                         console::NameOf());

class RecordFileFstreamPrepared : public ::testing::TestWithParam<record_file::Earlier> {};

TEST_P(RecordFileFstreamPrepared, KeepsOnlyThisRun) {
    console::RunOptions options;
    // options.files writes the earlier afile.txt before the run. EmptyRunLeavesZeroBytes shows
    // that the file is kept with no bytes when the first record already ends the input.
    options.files = {{"afile.txt", GetParam().before}};
    const console::RunResult result =
        console::run("record_file_fstream", GetParam().input, options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, kDialogue + GetParam().file);
    EXPECT_EQ(result.files, (Files{{"afile.txt", GetParam().file}}));
}

INSTANTIATE_TEST_SUITE_P(EarlierFile, RecordFileFstreamPrepared,
                         ::testing::ValuesIn(record_file::kEarlier), console::NameOf());

TEST(RecordFileFstreamPrepared, FileThatCannotBeOpened) {
    console::RunOptions options;
    options.prepare = [](const std::filesystem::path& dir) {
        // A directory under the file's name keeps the open from succeeding, so after the dialogue
        // no line is read back and no file is listed.
        std::filesystem::create_directory(dir / "afile.txt");
    };
    const console::RunResult result =
        console::run("record_file_fstream", "Ana Horvat 1990\nx 0 0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, kDialogue);
    EXPECT_EQ(result.files, Files{});
}

// the one stream for reading and writing does not open on a file that cannot be written,
// so an earlier file that could still be read is not shown
TEST(RecordFileFstreamPrepared, EarlierFileThatCannotBeWritten) {
    const files_test::UnwritableFile earlier("Stari Zapis 1900\nJos Jedan 1901\n");
    if (!earlier.usable()) {
        GTEST_SKIP() << files_test::UnwritableFile::kNotUsable;
    }
    console::RunOptions options;
    options.prepare = earlier.linkedAs("afile.txt");
    const console::RunResult result =
        console::run("record_file_fstream", "Ana Horvat 1990\nx 0 0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    // Only the dialogue is printed. The typed record is dropped, and the earlier two records stay
    // byte for byte.
    EXPECT_EQ(result.out, kDialogue);
    EXPECT_EQ(result.files, (Files{{"afile.txt", "Stari Zapis 1900\nJos Jedan 1901\n"}}));
}

} // namespace
