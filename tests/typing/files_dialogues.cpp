/*
 * Lists dialogues for programs that write typed input to a file and then read it back. The
 * read-back text always comes in the last step. A step whose shown text is empty requires the
 * program to wait for the next line without printing anything.
 */
#include <string>

#include "typed_dialogues.h"

namespace typing {

using namespace std::string_literals;

// The s suffix makes binary_file_block's expectation a std::string of full length, so the zero
// bytes of the unformatted block are kept; a plain literal would end at the first zero. The
// reverse dialogues type abc, de and then 0, and expect edcba, every typed character in reverse.
// The record dialogues stop on a line whose second field is 0.
const std::vector<TypedDialogue>& filesDialogues() {
    static const std::vector<TypedDialogue> dialogues = {
        {"binary_file_block",
         {{"", "Upisi prvi broj: "},
          {"5\n", "Upisi drugi broj: "},
          {"7\n", "Cijeli sadrzaj datoteke je u memoriji\n"
                  "Ispis cijelog memorijskog bloka (neformatiran):\n"
                  "\x05\0\0\0\x07\0\0\0\n"
                  "Ispis brojeva:\n"
                  "5\n"
                  "7\n"s}}},
        {"char_file_reverse",
         {{"", "Upisivanje u datoteku\n"
               "Upisi string, redak po redak. Izlaz za string 0: \n"},
          {"abc\n", ""},
          {"de\n", ""},
          {"0\n", "edcba\n"}}},
        {"line_file_reverse",
         {{"", "Upisivanje u datoteku\n"
               "Upisi string, redak po redak. Izlaz za string 0: \n"},
          {"abc\n", ""},
          {"de\n", ""},
          {"0\n", "Obrnuti ispis.\n"
                  "edcba\n"}}},
        {"record_file",
         {{"", "Upisivanje u datoteku\n"
               "Upisi ime, prezime i godinu rodenja (zavrsetak za prezime 0): \n"},
          {"ime1 prezime1 1990\n", ""},
          {"ime2 prezime2 -5\n", ""},
          {"x 0 0\n", "Citanje iz datoteke, redak po redak.\n"
                      "ime1 prezime1 1990\n"
                      "ime2 prezime2 -5\n"}}},
        {"record_file_fstream",
         {{"", "Upisivanje u datoteku\n"
               "Upisi ime, prezime i godinu rodenja: \n"},
          {"ime1 prezime1 1990\n", ""},
          {"ime2 prezime2 -5\n", ""},
          {"x 0 0\n", "Citanje iz datoteke, redak po redak.\n"
                      "ime1 prezime1 1990\n"
                      "ime2 prezime2 -5\n"}}},
        {"text_file_roundtrip",
         {{"", "Upisivanje u datoteku\n"
               "Upisi svoje ime i prezime: "},
          {"Ana Horvat\n", "Upisi broj godina: "},
          {"20\n", "Citanje iz datoteke\n"
                   "Ana Horvat\n"
                   "20\n"}}},
    };
    return dialogues;
}

} // namespace typing
