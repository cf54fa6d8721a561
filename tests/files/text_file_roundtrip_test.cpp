/*
 * Runs text_file_roundtrip, which asks for a name line and an age, writes them as two lines of
 * afile.dat, and prints what it reads back: the file's first line, then the next word. Every case
 * checks the whole console output and the files left behind. The parameterised cases vary only the
 * typed text. The prepared cases put something else at afile.dat beforehand: a longer file, a
 * dangling link, a folder, or a link to a file that refuses writers.
 */
#include <filesystem>
#include <map>
#include <string>

#include "console_run.h"
#include "unwritable_file.h"

namespace {

using Files = std::map<std::string, std::string>;

// One dialogue: the typed input, the full expected console text, and the afile.dat contents left
// behind.
struct Case {
    const char* name;
    std::string input;
    std::string output;
    std::string file; // afile.dat left behind
};

// The name is a whole line kept with its blanks, while the age is only the next word. So '20
// godina' stores and shows just 20, and 'dvadeset' passes untouched.
const Case kCases[] = {
    {"NameAndAge", "Ana Horvat\n20\n",
     "Upisivanje u datoteku\n"
     "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
     "Ana Horvat\n"
     "20\n",
     "Ana Horvat\n20\n"},
    {"BlanksInNameKept", "  a b  c \n20 godina\n",
     "Upisivanje u datoteku\n"
     "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
     "  a b  c \n"
     "20\n",
     "  a b  c \n20\n"},
    {"EmptyName", "\n33\n",
     "Upisivanje u datoteku\n"
     "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
     "\n"
     "33\n",
     "\n33\n"},
    // the age is the first word after the name line, blank lines skipped
    {"AgeAfterBlankLines", "Ivo\n\n   \n  44 x y\n",
     "Upisivanje u datoteku\n"
     "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
     "Ivo\n"
     "44\n",
     "Ivo\n44\n"},
    {"AgeNeedNotBeANumber", "Mara Maric\ndvadeset\n",
     "Upisivanje u datoteku\n"
     "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
     "Mara Maric\n"
     "dvadeset\n",
     "Mara Maric\ndvadeset\n"},
    // no age word: the name line is written twice and its first word read back
    {"EndsBeforeAge", "Ana Horvat\n",
     "Upisivanje u datoteku\n"
     "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
     "Ana Horvat\n"
     "Ana\n",
     "Ana Horvat\nAna Horvat\n"},
    {"NameWithoutLineBreak", "Ana Horvat",
     "Upisivanje u datoteku\n"
     "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
     "Ana Horvat\n"
     "Ana\n",
     "Ana Horvat\nAna Horvat\n"},
    {"NoInput", "",
     "Upisivanje u datoteku\n"
     "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
     "\n"
     "\n",
     "\n\n"},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class TextFileRoundtrip : public ::testing::TestWithParam<Case> {};

TEST_P(TextFileRoundtrip, WritesTheFileAndReadsItBack) {
    const console::RunResult result = console::run("text_file_roundtrip", GetParam().input);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, GetParam().output);
    EXPECT_EQ(result.files, (Files{{"afile.dat", GetParam().file}}));
}

INSTANTIATE_TEST_SUITE_P(Dialogues, TextFileRoundtrip, ::testing::ValuesIn(kCases),
                         console::NameOf());

TEST(TextFileRoundtripPrepared, LongerEarlierFileIsReplaced) {
    console::RunOptions options;
    // The old file has three lines, and only Ivo and 7 may remain. This shows that the write
    // truncates rather than overwriting in place.
    options.files = {{"afile.dat", "Stari Dugi Zapis Imena\n99\nvisak\n"}};
    const console::RunResult result = console::run("text_file_roundtrip", "Ivo\n7\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, "Upisivanje u datoteku\n"
                          "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
                          "Ivo\n"
                          "7\n");
    EXPECT_EQ(result.files, (Files{{"afile.dat", "Ivo\n7\n"}}));
}

// nothing can be opened: both reads leave the age word in place
TEST(TextFileRoundtripPrepared, FileThatCannotBeOpened) {
    console::RunOptions options;
    options.prepare = [](const std::filesystem::path& dir) {
        // The link points into a folder that does not exist, so opening afile.dat fails for
        // writing and for reading alike.
        std::filesystem::create_symlink(dir / "nowhere" / "afile.dat", dir / "afile.dat");
    };
    const console::RunResult result =
        console::run("text_file_roundtrip", "Ana Horvat\n20\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, "Upisivanje u datoteku\n"
                          "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
                          "20\n"
                          "20\n");
    EXPECT_EQ(result.files, Files{});
}

// a folder cannot be written, but opens for reading and gives no line at all
TEST(TextFileRoundtripPrepared, FolderInTheFilesPlace) {
    console::RunOptions options;
    options.prepare = [](const std::filesystem::path& dir) {
        // The expected output keeps both prompts and the heading but shows two empty lines. The
        // expected file map is empty.
        std::filesystem::create_directory(dir / "afile.dat");
    };
    const console::RunResult result =
        console::run("text_file_roundtrip", "Ana Horvat\n20\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, "Upisivanje u datoteku\n"
                          "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
                          "\n"
                          "\n");
    EXPECT_EQ(result.files, Files{});
}

// an earlier file that cannot be written but can be read: its two lines are shown
TEST(TextFileRoundtripPrepared, EarlierFileThatCannotBeWritten) {
    // Three lines, the second with a trailing word. The read-back must show the first line whole
    // and only 99 of the second.
    const files_test::UnwritableFile earlier("Stari Zapis Imena\n99 godina\nvisak\n");
    // Where neither removing the write permission nor the immutable attribute keeps writers out,
    // the setup cannot be made, so the test is skipped rather than failed.
    if (!earlier.usable()) {
        GTEST_SKIP() << files_test::UnwritableFile::kNotUsable;
    }
    console::RunOptions options;
    // The link lambda captures earlier through its this pointer, so earlier must outlive the run.
    // It is destroyed only at the end of this test, which also removes its folder.
    options.prepare = earlier.linkedAs("afile.dat");
    const console::RunResult result =
        console::run("text_file_roundtrip", "Ana Horvat\n20\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, "Upisivanje u datoteku\n"
                          "Upisi svoje ime i prezime: Upisi broj godina: Citanje iz datoteke\n"
                          "Stari Zapis Imena\n"
                          "99\n");
    // The file keeps all three lines, visak included, because the program's write never reached
    // it.
    EXPECT_EQ(result.files, (Files{{"afile.dat", "Stari Zapis Imena\n99 godina\nvisak\n"}}));
}

} // namespace
