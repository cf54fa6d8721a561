/*
 * Holds the typed dialogues for the string-handling programs as a table. Each entry names a
 * program and lists steps, each pairing a typed line with the screen text expected before the next
 * read. For example, typing abcdef and then 3 expects abdef, so positions count from 1.
 */
#include "typed_dialogues.h"

namespace typing {

const std::vector<TypedDialogue>& stringsDialogues() {
    // The function-local static is built once on the first call, so the returned reference stays
    // valid for the rest of the run.
    static const std::vector<TypedDialogue> dialogues = {
        {"manual_conversion",
         {{"", "Int u string: \nupisi int broj: "},
          {"120\n", "broj u string: 120\n\nString u int: \nupisi broj koji se sprema u string: "},
          {"123\n", "string u broj: 123\n"}}},
        {"planet_quiz",
         {{"", "Kako se zove planet na kojem zivimo? "},
          {"Zemlja\n", "Odgovor je tocan!\nUkupno ste tocno odgovorili na 1 pitanja.\n"}}},
        {"stream_conversion",
         {{"", "Upisi float broj\n"},
          {"3.1415926\n", "Float broj kao string: 3.14159\nUpisi int broj\n"},
          {"-42\n", "Int broj kao string: -42\nUpisi float broj koji se ucitava kao string\n"},
          {"2.75\n", "String u float broj: 2.75\nUpisi int broj koji se ucitava kao string\n"},
          {"-17\n", "String u int broj: -17\n"}}},
        {"string_erase_at",
         {{"", "Upisi string: "}, {"abcdef\n", "Upisi poziciju: "}, {"3\n", "abdef\n"}}},
        {"string_insert_at",
         {{"", "Upisi string 1: "},
          {"abcdef\n", "Upisi string 2: "},
          {"XY\n", "Upisi poziciju: "},
          {"3\n", "abXYcdef\n"}}},
    };
    // Every call returns this same vector, which allDialogues copies into its combined list.
    return dialogues;
}

} // namespace typing
