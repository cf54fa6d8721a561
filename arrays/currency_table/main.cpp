/*
 * Prints two tables that convert 5 to 50 kuna, in steps of 5, first into US dollars and then into
 * euros.
 */
#include <cstdio>

int main() {
    const int NUM = 10;
    double amounts[2][NUM];
    char titles[2][5] = {"USD", "Euri"};
    // one kuna in US dollars and in euros
    double rates[2] = {1 / 7.086571, 1 / 7.663418};
    unsigned int i, j;

    puts("Kune pretvorene u USD i Eure:\n");
    for (i = 0; i < 2; i++) {
        printf("%10s %10s\n", "Kune", titles[i]);
        for (j = 0; j < NUM; j++) {
            // j runs from 0 to 9, so the amounts are 5, 10, ... 50, and each is multiplied by the
            // rate of its table.
            amounts[i][j] = (j + 1) * 5.0;
            printf("%10.2f %10.2f\n", amounts[i][j], amounts[i][j] * rates[i]);
        }
        puts("\n");
    }
    return 0;
}
