/*
 * Prints a formal greeting chosen by a gender letter; gender is fixed at a space, so the default
 * branch runs.
 */
#include <cstdio>

int main() {
    char gender = ' ';

    switch (gender) {
    case 'M':
    case 'm':
        puts("Postovani,");
        break;
    case 'F':
    case 'f':
        puts("Postovana,");
        break;
    default:
        puts("Hm a kaj se onda pise,");
        break;
    }
    return 0;
}
