/*
 * Lists dialogues for programs built on pointers and heap memory. larger_pointer's last step is a
 * pattern, since the printed address differs between runs and platforms.
 */
#include "typed_dialogues.h"

namespace typing {

// Both growing-array dialogues type 3, 1, 4, 1 and 5, then 0. They report a reallocation right
// after the fifth value and list the values in ascending order as 1 1 3 4 5. They differ in the
// spacing before bajta and in the listing's wording, so each expectation holds only for its own
// program. larger_value picks 7 from 5 and 7, and square_cube_out turns 3 into 9 and 27.
const std::vector<TypedDialogue>& pointersDialogues() {
    static const std::vector<TypedDialogue> dialogues = {
        {"char_array_pointer", {{"", "upisi a\n"}, {"5\n", "00100\n"}}},
        {"growing_array_new",
         {{"", "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"3\n", "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"1\n", "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"4\n", "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"1\n", "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"5\n", "Realokacija memorijskog bloka. Sada je velicina 24bajta.\n"
                  "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"0\n", "Vrijednost na mjestu 0 je 1\n"
                  "Vrijednost na mjestu 1 je 1\n"
                  "Vrijednost na mjestu 2 je 3\n"
                  "Vrijednost na mjestu 3 je 4\n"
                  "Vrijednost na mjestu 4 je 5\n"}}},
        {"growing_array_realloc",
         {{"", "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"3\n", "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"1\n", "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"4\n", "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"1\n", "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"5\n", "Realokacija memorijskog bloka. Sada je velicina 24 bajta.\n"
                  "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): "},
          {"0\n", "The value indexed at 0 is 1.\n"
                  "The value indexed at 1 is 1.\n"
                  "The value indexed at 2 is 3.\n"
                  "The value indexed at 3 is 4.\n"
                  "The value indexed at 4 is 5.\n"}}},
        {"larger_pointer",
         {{"", "Upisi broj n: "},
          {"5\n", "Upisi broj n2: "},
          // the address is the platform's
          {"7\n", "Veca vrijednost je: 7\nAdresa vece vrijednosti je: 0x[0-9a-f]+\n", true}}},
        {"larger_value",
         {{"", "Upisi broj n: "}, {"5\n", "Upisi broj n2: "}, {"7\n", "Veca vrijednost je: 7\n"}}},
        {"square_cube_out",
         {{"", "Upisi broj n: "}, {"3\n", "n na kvadrat je: 9\nn na trecu je: 27\n"}}},
    };
    return dialogues;
}

} // namespace typing
