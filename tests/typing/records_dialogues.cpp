/*
 * Lists dialogues for programs that read people or students into arrays, heap arrays, lists or
 * objects and print them back. The shared step lists hold programs built differently to one
 * expected output.
 */
#include "typed_dialogues.h"

namespace typing {

// fiveMembers reads exactly five records with no end marker: the four lines before the last print
// nothing, and the listing follows the fifth. pointDistance puts t1 at 0 0 and t2 at 3 4, so the
// distance is sqrt(9 + 16) = 5. Its prompts end in a colon with no space.
const std::vector<TypedDialogue>& recordsDialogues() {
    // records and objects are read and listed alike
    static const std::vector<console::TypedStep> fiveMembers = {
        {"", "Upisujte u obliku ime prezime godina.\n"},
        {"Ana Horvat 1990\n", ""},
        {"Ivo Ivic 1985\n", ""},
        {"Marko Maric 2001\n", ""},
        {"Iva Kovac 1970\n", ""},
        {"Luka Babic 2010\n", "Ana Horvat 1990\n"
                              "Ivo Ivic 1985\n"
                              "Marko Maric 2001\n"
                              "Iva Kovac 1970\n"
                              "Luka Babic 2010\n"}};
    // one program, built from a header or from two units
    static const std::vector<console::TypedStep> pointDistance = {
        {"", "Upisite koordinate tocke t1:"},
        {"0 0\n", "Upisite koordinate tocke t2:"},
        {"3 4\n", "Udaljenost izmedu t1 i t2 je 5\n"}};
    // grade_array repeats its prompt after each record and stops on 0 0 0; the grade 3 prints as
    // 3. grade_heap_array asks for a count first, and with 2 it stops prompting after the second
    // record and lists the students three ways. grade_list stops on a grade of 0.
    // member_list_erase prints the list forward and then backward. member_list_sorted orders by
    // surname Aa, Bb, Cc, and its two Cc records must come out with 2000 before 1990.
    static const std::vector<TypedDialogue> dialogues = {
        {"grade_array",
         {{"", "Upisi ime, prezime studenta i njegovu prosjecnu ocjenu. Upisi 0 0 0 za izlaz.\n"
               "(Ime Prezime ##.#): \n"},
          {"ime1 prezime1 4.5\n",
           "Upisi ime, prezime studenta i njegovu prosjecnu ocjenu. Upisi 0 0 0 za izlaz.\n"
           "(Ime Prezime ##.#): \n"},
          {"ime2 prezime2 3\n",
           "Upisi ime, prezime studenta i njegovu prosjecnu ocjenu. Upisi 0 0 0 za izlaz.\n"
           "(Ime Prezime ##.#): \n"},
          {"0 0 0\n", "Studenti i ocjene su:\n"
                      "ime1 prezime1 4.5\n"
                      "ime2 prezime2 3\n"}}},
        {"grade_heap_array",
         {{"", "Koliko studenata cete upisati?\n"},
          {"2\n", "Upisi ime, prezime studenta i njegovu prosjecnu ocjenu. Upisi 0 0 0 za izlaz.\n"
                  "(Ime Prezime ##.#): \n"},
          {"ime1 prezime1 4.5\n",
           "Upisi ime, prezime studenta i njegovu prosjecnu ocjenu. Upisi 0 0 0 za izlaz.\n"
           "(Ime Prezime ##.#): \n"},
          {"ime2 prezime2 3\n", "Studenti i ocjene su:\n"
                                "ime1 prezime1 4.5\n"
                                "ime2 prezime2 3\n"
                                "Studenti i ocjene su - 2 nacin:\n"
                                "ime1 prezime1 4.5\n"
                                "ime2 prezime2 3\n"
                                "Studenti i ocjene su - 3 nacin:\n"
                                "ime1 prezime1 4.5\n"
                                "ime2 prezime2 3\n"}}},
        {"grade_list",
         {{"", "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0.\n"},
          {"ime1 prezime1 4.5\n", ""},
          {"ime2 prezime2 3\n", ""},
          {"x y 0\n", "ime1 prezime1 4.5\n"
                      "ime2 prezime2 3\n"}}},
        {"member_array", fiveMembers},
        {"member_class_array", fiveMembers},
        {"member_heap_array",
         {{"", "Koliko clanova ima struktura: "},
          {"2\n", "Upisujte u obliku ime prezime godina.\n"},
          {"ime1 prezime1 1990\n", ""},
          {"ime2 prezime2 1985\n", "Ispis 1: \n"
                                   "ime1 prezime1 1990\n"
                                   "ime2 prezime2 1985\n"
                                   "Ispis 2: \n"
                                   "ime1 prezime1 1990\n"
                                   "ime2 prezime2 1985\n"
                                   "Ispis 3: \n"
                                   "ime1 prezime1 1990\n"
                                   "ime2 prezime2 1985\n"}}},
        {"member_list_erase",
         {{"", "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"},
          {"Ana A 1990\n", ""},
          {"Ivo B 1985\n", ""},
          {"Iva C 2001\n", ""},
          {"x 0 0\n", "Ana A 1990\n"
                      "Ivo B 1985\n"
                      "Iva C 2001\n"
                      "Iva C 2001\n"
                      "Ivo B 1985\n"
                      "Ana A 1990\n"}}},
        {"member_list_sorted",
         {{"", "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0.\n"},
          {"ime1 Cc 1990\n", ""},
          {"ime2 Bb 1985\n", ""},
          {"ime3 Cc 2000\n", ""},
          {"ime4 Aa 1970\n", ""},
          {"x 0 0\n", "Ispis: \n"
                      "ime4 Aa 1970\n"
                      "ime2 Bb 1985\n"
                      "ime3 Cc 2000\n"
                      "ime1 Cc 1990\n"}}},
        {"point_distance", pointDistance},
        {"point_distance_split", pointDistance},
    };
    // Built once on first call and kept until the program ends, so the returned reference stays
    // valid.
    return dialogues;
}

} // namespace typing
