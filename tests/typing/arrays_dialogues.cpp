/*
 * Maps program names to the typed dialogues their matrix and array programs must produce. Several
 * names share one step list, because programs stored differently must ask and answer identically.
 * The table is built once on first call and returned by reference.
 */
#include "typed_dialogues.h"

namespace typing {

// In rowMajorStats the six values 1.5, -2, 4, 0.25, 3 and 7 give a minimum of -2 and a maximum of
// 7. Their mean is 13.75 / 6, shown as 2.29167. secondLargest types 9, 1 and 5, whose second
// largest is 5. sortedRandom is a pattern: each of its two rows must be three three-digit numbers,
// each followed by a space, because the values differ from run to run.
const std::vector<TypedDialogue>& arraysDialogues() {
    // the three row-major float matrices ask and answer alike
    static const std::vector<console::TypedStep> rowMajorStats = {
        {"", "Upisi broj redaka: "},
        {"2\n", "Upisi broj stupaca: "},
        {"3\n", "Upisi broj 1retka i 1 stupca: "},
        {"1.5\n", "Upisi broj 1retka i 2 stupca: "},
        {"-2\n", "Upisi broj 1retka i 3 stupca: "},
        {"4\n", "Upisi broj 2retka i 1 stupca: "},
        {"0.25\n", "Upisi broj 2retka i 2 stupca: "},
        {"3\n", "Upisi broj 2retka i 3 stupca: "},
        {"7\n", "1.5 -2 4 \n0.25 3 7 \nMinimalni broj je: -2\nMaksimalni broj je: 7\n"
                "Aritmeticka sredina je: 2.29167\n"}};
    // both ways to the second largest member answer alike
    static const std::vector<console::TypedStep> secondLargest = {
        {"", "Upisi broj clanova: "},
        {"3\n", "Upisi broj 1 clana: "},
        {"9\n", "Upisi broj 2 clana: "},
        {"1\n", "Upisi broj 3 clana: "},
        {"5\n", "9 1 5 \nDrugi maksimalni clan je: 5\n"}};
    // the values are random: two rows of three three-digit values
    static const std::vector<console::TypedStep> sortedRandom = {
        {"", "Upisi broj redaka: "},
        {"2\n", "Upisi broj stupaca: "},
        {"3\n", "Ispis matrice: \n(\\d{3} ){3}\n(\\d{3} ){3}\n", true}};
    // column_block_stats is typed the same six numbers column by column: 1.5 and -2 fill column 1.
    // Its rows therefore print as 1.5 4 3 and -2 0.25 7, with the same minimum, maximum and mean.
    // In matrix_minima the rows 4 2 9 and 1 7 3 give row minima 2 1 and column minima 1 2 3. A
    // blank line appears once the first row is complete and again before the matrix is printed.
    static const std::vector<TypedDialogue> dialogues = {
        {"block_matrix_stats", rowMajorStats},
        {"column_block_stats",
         {{"", "Upisi broj redaka: "},
          {"2\n", "Upisi broj stupaca: "},
          {"3\n",
           "upis prvo u isti stupac, pa u sljedeci stupac\n\nUpisi broj 1 retka i 1 stupca: "},
          {"1.5\n", "Upisi broj 2 retka i 1 stupca: "},
          {"-2\n", "Upisi broj 1 retka i 2 stupca: "},
          {"4\n", "Upisi broj 2 retka i 2 stupca: "},
          {"0.25\n", "Upisi broj 1 retka i 3 stupca: "},
          {"3\n", "Upisi broj 2 retka i 3 stupca: "},
          {"7\n", "\nispis po recima, jedan iza drugog\n1.5 4 3 \n-2 0.25 7 \n"
                  "Minimalni broj je: -2\nMaksimalni broj je: 7\n"
                  "Aritmeticka sredina je: 2.29167\n"}}},
        {"matrix_echo",
         {{"", "Upisi broj redaka: "},
          {"2\n", "Upisi broj stupaca: "},
          {"3\n", "Upisi broj 1 retka i 1 stupca: "},
          {"1\n", "Upisi broj 1 retka i 2 stupca: "},
          {"2\n", "Upisi broj 1 retka i 3 stupca: "},
          {"3\n", "Upisi broj 2 retka i 1 stupca: "},
          {"4\n", "Upisi broj 2 retka i 2 stupca: "},
          {"5\n", "Upisi broj 2 retka i 3 stupca: "},
          {"6\n", "1 2 3 \n4 5 6 \n"}}},
        {"matrix_minima",
         {{"", "Upisi broj redaka: "},
          {"2\n", "Upisi broj stupaca: "},
          {"3\n", "Upisi clan reda 1 i stupca 1: "},
          {"4\n", "Upisi clan reda 1 i stupca 2: "},
          {"2\n", "Upisi clan reda 1 i stupca 3: "},
          {"9\n", "\nUpisi clan reda 2 i stupca 1: "},
          {"1\n", "Upisi clan reda 2 i stupca 2: "},
          {"7\n", "Upisi clan reda 2 i stupca 3: "},
          {"3\n", "\n4 2 9 \n1 7 3 \nMin. brojevi po redovima: \n2 1 \n"
                  "Min. brojevi po stupcima: \n1 2 3 \n"}}},
        {"row_pointer_stats", rowMajorStats},
        {"second_largest", secondLargest},
        {"second_largest_pos", secondLargest},
        {"sorted_random_columns", sortedRandom},
        {"sorted_random_rows", sortedRandom},
        {"square_pattern",
         {{"", "Upisi prirodni broj a u intervalu [5,10]: "},
          {"5\n", "1 1 1 1 1 \n1 1 8 1 1 \n1 8 1 8 1 \n1 1 8 1 1 \n1 1 1 1 1 \n"}}},
        {"untyped_block_stats", rowMajorStats},
        {"vector_grid",
         {{"", "upisi broj redaka: \n"},
          {"2\n", "upisi broj stupaca: \n"},
          {"3\n", " 1 1 1\n 1 1 1\n"}}},
    };
    // The function-local static lives until the program ends, so callers may keep the reference.
    return dialogues;
}

} // namespace typing
