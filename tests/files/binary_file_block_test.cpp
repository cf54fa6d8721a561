/*
 * Checks binary_file_block, which writes two typed ints to example.bin as eight raw bytes, reads
 * the whole file back into memory, and prints that block unformatted followed by one number per
 * group of 4 bytes. Each test compares the console output and the files left in the run directory.
 * The cases cover ordinary and edge numbers, an earlier file of several lengths, a name that
 * cannot be opened, and an earlier file that can only be read.
 */
#include <filesystem>
#include <map>
#include <string>

#include "console_run.h"
#include "unwritable_file.h"

namespace {

using Files = std::map<std::string, std::string>;
using namespace std::string_literals;

struct Case {
    const char* name;
    std::string input;
    // Kept as std::string and built from s literals, so the zero bytes inside the printed block
    // count toward the length and are compared.
    std::string output;
    std::string file; // example.bin left behind
};

// Bytes go low first: 258 is 0x102, stored as 02 01 00 00, and 16909060 is 0x01020304, stored as
// 04 03 02 01. The printed block is those same eight bytes plus one line break. When input ends
// before the second number, the first is written twice, as in EndsBeforeSecond. Past the int range
// the largest int is stored and the next read changes nothing, so BeyondIntKeepsLargest writes it
// twice.
const Case kCases[] = {
    {"FiveAndSeven", "5\n7\n",
     "Upisi prvi broj: Upisi drugi broj: Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\x05\0\0\0\x07\0\0\0\n"
     "Ispis brojeva:\n"
     "5\n"
     "7\n"s,
     "\x05\0\0\0\x07\0\0\0"s},
    {"AllBytesOfANumber", "258 16909060\n",
     "Upisi prvi broj: Upisi drugi broj: Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\x02\x01\0\0\x04\x03\x02\x01\n"
     "Ispis brojeva:\n"
     "258\n"
     "16909060\n"s,
     "\x02\x01\0\0\x04\x03\x02\x01"s},
    {"MinusOneAndLargest", "-1\n2147483647\n",
     "Upisi prvi broj: Upisi drugi broj: Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\xff\xff\xff\xff\xff\xff\xff\x7f\n"
     "Ispis brojeva:\n"
     "-1\n"
     "2147483647\n"s,
     "\xff\xff\xff\xff\xff\xff\xff\x7f"s},
    {"SmallestAndZero", "-2147483648 0\n",
     "Upisi prvi broj: Upisi drugi broj: Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\0\0\0\x80\0\0\0\0\n"
     "Ispis brojeva:\n"
     "-2147483648\n"
     "0\n"s,
     "\0\0\0\x80\0\0\0\0"s},
    {"TwoZeros", "0\n0\n",
     "Upisi prvi broj: Upisi drugi broj: Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\0\0\0\0\0\0\0\0\n"
     "Ispis brojeva:\n"
     "0\n"
     "0\n"s,
     "\0\0\0\0\0\0\0\0"s},
    // a failed read stores 0 and leaves later reads without effect
    {"FirstNotANumber", "abc\n7\n",
     "Upisi prvi broj: Upisi drugi broj: Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\0\0\0\0\0\0\0\0\n"
     "Ispis brojeva:\n"
     "0\n"
     "0\n"s,
     "\0\0\0\0\0\0\0\0"s},
    {"SecondNotANumber", "12abc\n",
     "Upisi prvi broj: Upisi drugi broj: Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\x0c\0\0\0\0\0\0\0\n"
     "Ispis brojeva:\n"
     "12\n"
     "0\n"s,
     "\x0c\0\0\0\0\0\0\0"s},
    {"BeyondIntKeepsLargest", "99999999999\n1\n",
     "Upisi prvi broj: Upisi drugi broj: Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\xff\xff\xff\x7f\xff\xff\xff\x7f\n"
     "Ispis brojeva:\n"
     "2147483647\n"
     "2147483647\n"s,
     "\xff\xff\xff\x7f\xff\xff\xff\x7f"s},
    {"EndsBeforeSecond", "5\n",
     "Upisi prvi broj: Upisi drugi broj: Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\x05\0\0\0\x05\0\0\0\n"
     "Ispis brojeva:\n"
     "5\n"
     "5\n"s,
     "\x05\0\0\0\x05\0\0\0"s},
    {"NoInput", "",
     "Upisi prvi broj: Upisi drugi broj: Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\0\0\0\0\0\0\0\0\n"
     "Ispis brojeva:\n"
     "0\n"
     "0\n"s,
     "\0\0\0\0\0\0\0\0"s},
};

// Lets gtest print just the case name when a test fails, instead of the raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class BinaryFileBlock : public ::testing::TestWithParam<Case> {};

TEST_P(BinaryFileBlock, WritesTwoNumbersAndShowsTheBlock) {
    const console::RunResult result = console::run("binary_file_block", GetParam().input);
    // finishedCleanly checks the run itself. The map compare then demands that example.bin is the
    // only file left and that it holds exactly the expected bytes.
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, GetParam().output);
    EXPECT_EQ(result.files, (Files{{"example.bin", GetParam().file}}));
}

// Each Case becomes one test named through console::NameOf.
INSTANTIATE_TEST_SUITE_P(Numbers, BinaryFileBlock, ::testing::ValuesIn(kCases), console::NameOf());

// An example.bin placed in the run directory before the program starts.
struct Earlier {
    const char* name;
    std::string file;
};

void PrintTo(const Earlier& e, std::ostream* os) {
    *os << e.name;
}

class BinaryFileBlockPrepared : public ::testing::TestWithParam<Earlier> {};

// whatever was there before, the file ends as the 8 bytes of this run
TEST_P(BinaryFileBlockPrepared, EarlierFileIsReplaced) {
    console::RunOptions options;
    // options.files sets up example.bin with the earlier bytes before the run.
    options.files = {{"example.bin", GetParam().file}};
    const console::RunResult result = console::run("binary_file_block", "-2 3\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    // -2 is written as fe ff ff ff and 3 as 03 00 00 00; the same eight bytes are printed as the
    // block and then read back as -2 and 3.
    EXPECT_EQ(result.out,
              "Upisi prvi broj: Upisi drugi broj: Cijeli sadrzaj datoteke je u memoriji\n"
              "Ispis cijelog memorijskog bloka (neformatiran):\n"
              "\xfe\xff\xff\xff\x03\0\0\0\n"
              "Ispis brojeva:\n"
              "-2\n"
              "3\n"s);
    // No byte of the earlier file survives, even in the 100-byte Longer case, so the file is cut
    // to what this run wrote rather than overwritten in place.
    EXPECT_EQ(result.files, (Files{{"example.bin", "\xfe\xff\xff\xff\x03\0\0\0"s}}));
}

// Earlier contents of zero, ten and 100 bytes, around the eight that this run writes.
const Earlier kEarlier[] = {
    {"Empty", ""},
    {"TenBytes", "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a"s},
    {"Longer", std::string(100, '\x7f')},
};

INSTANTIATE_TEST_SUITE_P(Earlier, BinaryFileBlockPrepared, ::testing::ValuesIn(kEarlier),
                         console::NameOf());

// neither open succeeds: no number is asked for and nothing is shown
TEST(BinaryFileBlockUnopenable, ReportsBothOpens) {
    console::RunOptions options;
    // prepare runs on the run directory before the program starts, and creating a directory under
    // the file's name is what makes the opens fail.
    options.prepare = [](const std::filesystem::path& dir) {
        std::filesystem::create_directory(dir / "example.bin");
    };
    const console::RunResult result = console::run("binary_file_block", "5\n7\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    EXPECT_EQ(result.out, "Datoteka nije uspjesno otvorena\n"
                          "Datoteka nije uspjesno otvorena\n");
    // The directory left behind does not appear in result.files, which is expected to be empty.
    EXPECT_EQ(result.files, Files{});
}

// an earlier file that cannot be written but can be read: no number is asked for, and the
// file is shown whatever its length; only its complete groups of 4 bytes become numbers
struct Unwritable {
    const char* name;
    std::string file;
    std::string shown; // printed after the message for the failed write
};

void PrintTo(const Unwritable& u, std::ostream* os) {
    *os << u.name;
}

// Bytes are read low first. In TenBytes, 01 02 03 04 gives 0x04030201 = 67305985 and 05 06 07 08
// gives 134678021, while the last two bytes form no group and appear only in the block. ThreeBytes
// yields no number, and HighBytesAndZeros drops its thirteenth byte.
const Unwritable kUnwritable[] = {
    {"Empty", "",
     "Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\n"
     "Ispis brojeva:\n"},
    {"ThreeBytes", "\x01\x02\x03"s,
     "Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\x01\x02\x03\n"
     "Ispis brojeva:\n"s},
    {"TenBytes", "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a"s,
     "Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\n"
     "Ispis brojeva:\n"
     "67305985\n"
     "134678021\n"s},
    {"HighBytesAndZeros", "\0\0\0\x80\xff\xff\xff\xff\xfe\xff\xff\x7f\0"s,
     "Cijeli sadrzaj datoteke je u memoriji\n"
     "Ispis cijelog memorijskog bloka (neformatiran):\n"
     "\0\0\0\x80\xff\xff\xff\xff\xfe\xff\xff\x7f\0\n"
     "Ispis brojeva:\n"
     "-2147483648\n"
     "-1\n"
     "2147483646\n"s},
};

class BinaryFileBlockUnwritable : public ::testing::TestWithParam<Unwritable> {};

TEST_P(BinaryFileBlockUnwritable, ShowsTheEarlierFile) {
    const files_test::UnwritableFile earlier(GetParam().file);
    // If the unwritable file cannot be set up here, the test is skipped rather than failed.
    if (!earlier.usable()) {
        GTEST_SKIP() << files_test::UnwritableFile::kNotUsable;
    }
    console::RunOptions options;
    // linkedAs supplies the prepare hook for the name example.bin.
    options.prepare = earlier.linkedAs("example.bin");
    const console::RunResult result = console::run("binary_file_block", "5\n7\n", options);
    EXPECT_TRUE(console::finishedCleanly(result));
    // Only the write open fails, so its message comes once and the read of the earlier file
    // follows, with no prompts before it.
    EXPECT_EQ(result.out, "Datoteka nije uspjesno otvorena\n" + GetParam().shown);
    // The earlier bytes are left exactly as they were.
    EXPECT_EQ(result.files, (Files{{"example.bin", GetParam().file}}));
}

INSTANTIATE_TEST_SUITE_P(Earlier, BinaryFileBlockUnwritable, ::testing::ValuesIn(kUnwritable),
                         console::NameOf());

} // namespace
