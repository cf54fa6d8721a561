/*
 * Holds two short dialogues: double_it types 21 and expects 42, and name_age_dialog types the full
 * name twice, with the first reply showing only its first word.
 */
#include "typed_dialogues.h"

namespace typing {

const std::vector<TypedDialogue>& basicsDialogues() {
    static const std::vector<TypedDialogue> dialogues = {
        {"double_it",
         {{"", "Molimo unesite cjelobrojnu vrijednost: "},
          {"21\n", "Vi ste unijeli 21, a dvostruka vrijednost je 42.\n"}}},
        {"name_age_dialog",
         {{"", "Upisi svoje ime i prezime? "},
          {"Ime Prezime\n", "Bok, Ime\nUpisi ponovo svoje ime i prezime? "},
          {"Ime Prezime\n", "Bok, Ime Prezime.\nKoliko imas godina? "},
          {"20\n", "Odlicno, 20 godina je taman!\n"}}},
    };
    return dialogues;
}

} // namespace typing
