/*
 * Runs the record_file program on typed records of name, surname and year, and checks both its
 * console output and the afile.txt it leaves behind. Each parameterised case feeds one input
 * through console::run. The expected output is the fixed dialogue followed by exactly the file's
 * lines, because the program prints the file back line by line. The prepared tests seed or block
 * afile.txt through RunOptions before the run, showing that an earlier file is truncated and that
 * an unopenable path leaves only the dialogue.
 */
#include <filesystem>
#include <map>
#include <string>

#include "console_run.h"

namespace {

using Files = std::map<std::string, std::string>;

// everything printed before the lines read back
const std::string kDialogue = "Upisivanje u datoteku\n"
                              "Upisi ime, prezime i godinu rodenja (zavrsetak za prezime 0): \n"
                              "Citanje iz datoteke, redak po redak.\n";

// One run: the typed input, and the afile.txt text expected, which is also the printed tail after
// kDialogue.
struct Case {
    const char* name;
    std::string input;
    std::string file; // afile.txt left behind, also printed line by line
};

// Input is read as name, surname and int year. A surname of exactly 0 ends it, as does any read
// that fails, and only complete records reach the file. So in YearNotANumber the Mara record after
// the bad year is never written, and in FirstRecordEnds the Ivo record is never read.
const Case kCases[] = {
    {"TwoRecords", "ime1 prezime1 1990\nime2 prezime2 -5\nx 0 0\n",
     "ime1 prezime1 1990\n"
     "ime2 prezime2 -5\n"},
    {"FirstRecordEnds", "Ana 0 1990\nIvo Ivic 1985\n", ""},
    // only a surname of exactly 0 ends; the year of that record is never used
    {"OnlySurnameZeroEnds", "0 Horvat 1990\nAna 00 2000\nIvo O 1\nx 0 y\n",
     "0 Horvat 1990\n"
     "Ana 00 2000\n"
     "Ivo O 1\n"},
    {"YearAsTheStreamPrintsIt", "Ana Horvat 0099\nIvo Ivic +99\nMara Maric -0042\nx 0 0\n",
     "Ana Horvat 99\n"
     "Ivo Ivic 99\n"
     "Mara Maric -42\n"},
    {"IntLimits", "Ana Horvat 2147483647\nIvo Ivic -2147483648\nx 0 0\n",
     "Ana Horvat 2147483647\n"
     "Ivo Ivic -2147483648\n"},
    {"AnyWhitespaceBetweenTokens", "Ana\nHorvat\n\n1990 Ivo   Ivic\t1985\nkraj 0",
     "Ana Horvat 1990\n"
     "Ivo Ivic 1985\n"},
    {"LastYearWithoutLineBreak", "Ana Horvat 1990", "Ana Horvat 1990\n"},
    {"EndsWithoutSentinel", "Ana Horvat 1990\nIvo Ivic", "Ana Horvat 1990\n"},
    // a year that does not read ends the input; that record is not written
    {"YearNotANumber", "Ana Horvat 1990\nIvo Ivic godina\nMara Maric 1970\nx 0 0\n",
     "Ana Horvat 1990\n"},
    {"YearBeyondInt", "Ana Horvat 1990\nIvo Ivic 99999999999\nx 0 0\n", "Ana Horvat 1990\n"},
    {"NoInput", "", ""},
};

// Lets gtest show a failing case by its name instead of its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class RecordFile : public ::testing::TestWithParam<Case> {};

TEST_P(RecordFile, WritesRecordLinesAndReadsThemBack) {
    const console::RunResult result = console::run("record_file", GetParam().input);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, kDialogue + GetParam().file);
    EXPECT_EQ(result.files, (Files{{"afile.txt", GetParam().file}}));
}

// Names each instance after Case::name, so the names must stay unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(Records, RecordFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordFilePrepared, LongerEarlierFileIsEmptied) {
    console::RunOptions options;
    // Three old lines, more than the one record written, so any leftover text would show that the
    // file was not truncated.
    options.files = {{"afile.txt", "Stari Zapis 1900\nJos Jedan 1901\nI Treci 1902\n"}};
    const console::RunResult result =
        console::run("record_file", "Ana Horvat 1990\nx 0 0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, "Upisivanje u datoteku\n"
                          "Upisi ime, prezime i godinu rodenja (zavrsetak za prezime 0): \n"
                          "Citanje iz datoteke, redak po redak.\n"
                          "Ana Horvat 1990\n");
    EXPECT_EQ(result.files, (Files{{"afile.txt", "Ana Horvat 1990\n"}}));
}

TEST(RecordFilePrepared, EmptyRunLeavesZeroBytes) {
    console::RunOptions options;
    options.files = {{"afile.txt", "Stari Zapis 1900\n"}};
    // The sentinel comes first, so afile.txt is opened and nothing is written. It must end up
    // empty rather than keeping the old line.
    const console::RunResult result = console::run("record_file", "x 0 0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, "Upisivanje u datoteku\n"
                          "Upisi ime, prezime i godinu rodenja (zavrsetak za prezime 0): \n"
                          "Citanje iz datoteke, redak po redak.\n");
    EXPECT_EQ(result.files, (Files{{"afile.txt", ""}}));
}

TEST(RecordFilePrepared, FileThatCannotBeOpened) {
    console::RunOptions options;
    options.prepare = [](const std::filesystem::path& dir) {
        // A folder named afile.txt makes opening the file fail. The run must still finish, print
        // the whole dialogue without any record line, and leave an empty file map.
        std::filesystem::create_directory(dir / "afile.txt");
    };
    const console::RunResult result =
        console::run("record_file", "Ana Horvat 1990\nx 0 0\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, "Upisivanje u datoteku\n"
                          "Upisi ime, prezime i godinu rodenja (zavrsetak za prezime 0): \n"
                          "Citanje iz datoteke, redak po redak.\n");
    EXPECT_EQ(result.files, Files{});
}

} // namespace
