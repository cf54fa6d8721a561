/*
 * Lists dialogues for loop programs, each pairing typed numbers with the exact result they must
 * produce.
 */
#include "typed_dialogues.h"

namespace typing {

// binomial 5 2 gives 5·4/2 = 10. odd_sum up to 9 gives 1+3+5+7+9 = 25. fibonacci_list for 6 prints
// terms numbered 0 to 5: 1, 1, 2, 3, 5, 8. prime_range from 1 to 20 finds eight primes. In
// sign_change_sum, 5, -3 and 2 alternate in sign, and 4 repeats the sign of 2. That stops the loop
// with the accepted sum 5-3+2 = 4, which the flag version also prints. digit_words repeats its
// prompt until 0 is typed.
const std::vector<TypedDialogue>& loopsDialogues() {
    static const std::vector<TypedDialogue> dialogues = {
        {"binomial", {{"", "Upisi m i n od 'm povrh n': "}, {"5 2\n", "5 povrh 2 iznosi 10\n"}}},
        {"digit_words",
         {{"", "Upisi broj: "},
          {"1\n", "jedan\nUpisi broj: "},
          {"2\n", "dva\nUpisi broj: "},
          {"3\n", "tri\nUpisi broj: "},
          {"4\n", "cetiri\nUpisi broj: "},
          {"5\n", "pet\nUpisi broj: "},
          {"6\n", "sest\nUpisi broj: "},
          {"7\n", "sedam\nUpisi broj: "},
          {"8\n", "osam\nUpisi broj: "},
          {"9\n", "devet\nUpisi broj: "},
          {"0\n", "Upisali ste nulu. Prekid\n"}}},
        {"fibonacci_list",
         {{"", "Upisi za koliko brojeva fibonnacijevog niza zelis izracun: "},
          {"6\n", "0 fibonaccijev broj je 1\n"
                  "1 fibonaccijev broj je 1\n"
                  "2 fibonaccijev broj je 2\n"
                  "3 fibonaccijev broj je 3\n"
                  "4 fibonaccijev broj je 5\n"
                  "5 fibonaccijev broj je 8\n"}}},
        {"odd_sum",
         {{"", "Upisi broj n do kojeg se racuna suma neparnih brojeva: "},
          {"9\n", "Suma neparnih brojeva do n iznosi: 25\n"}}},
        {"prime_range",
         {{"", "Upisi pocetni broj: "},
          {"1\n", "Upisi krajnji broj: "},
          {"20\n", "Prosti broj: 2\n"
                   "Prosti broj: 3\n"
                   "Prosti broj: 5\n"
                   "Prosti broj: 7\n"
                   "Prosti broj: 11\n"
                   "Prosti broj: 13\n"
                   "Prosti broj: 17\n"
                   "Prosti broj: 19\n"}}},
        {"series_sum",
         {{"", "Upisi prirodni broj a za koji se racuna suma: "},
          {"10\n", "Suma reda iznosi: 0.645635\n"}}},
        {"sign_change_sum",
         {{"", "Upisi 1broj: "},
          {"5\n", "Upisi 2broj\n"},
          {"-3\n", "Upisi 3broj\n"},
          {"2\n", "Upisi 4broj\n"},
          {"4\n", "Upisali ste 2 broja istog predznaka za redom. Prekid\n"
                  "Suma ispravno upisanih brojeva je: 4\n"}}},
        {"sign_change_sum_flag",
         {{"", "Upisi broj: "},
          {"5\n", "Upisi broj: "},
          {"-3\n", "Upisi broj: "},
          {"2\n", "Upisi broj: "},
          {"4\n", "Suma je: 4\n"}}},
    };
    return dialogues;
}

} // namespace typing
