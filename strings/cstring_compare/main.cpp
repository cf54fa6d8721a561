/*
 * Contrasts C character arrays, compared with strcmp and by address, with std::string objects
 * compared with == and !=, printing each result as an int.
 */
#include <cstdio>
#include <cstring>
#include <string>
using namespace std;

int main() {
    char niz1[8] = "1jabuka";
    char niz2[8] = "2jabuka";
    char niz3[8] = "1jabuka";
    string niz4("1jabuka");
    string niz5("2jabuka");
    string niz6("1jabuka");

    puts("Usporedba char array[] nizova (moguce i u C i C++)");
    // strcmp returns 0 for equal text and otherwise a negative or positive value set by the first
    // differing character; because '1' < '2', niz1 against niz2 is negative.
    printf("Naredba strcmp(niz1,niz3) daje rezultat: %d\n", strcmp(niz1, niz3));
    printf("Naredba strcmp(niz1,niz2) daje rezultat: %d\n", strcmp(niz1, niz2));
    printf("Naredba strcmp(niz2,niz1) daje rezultat: %d\n", strcmp(niz2, niz1));
    // the arrays themselves compare by address, not by text
    printf("Naredba niz1==niz2 daje rezultat: %d\n", (int)(&niz1[0] == &niz2[0]));
    // Prints 0 even though both arrays hold the same text, because they are separate arrays.
    printf("Naredba niz1==niz3 daje rezultat: %d\n", (int)(&niz1[0] == &niz3[0]));
    // strlen counts up to the terminator, giving 7 for this 8-byte array.
    printf("Naredba strlen(niz1) daje rezultat: %d\n\n", (int)strlen(niz1));

    puts("Usporedba stringova (moguce samo u C++)");
    // std::string compares the text itself, so this prints 1.
    printf("Naredba niz4==niz6 daje rezultat: %d\n", (int)(niz4 == niz6));
    printf("Naredba niz4==niz5 daje rezultat: %d\n", (int)(niz4 == niz5));
    printf("Naredba niz4!=niz5 daje rezultat: %d\n", (int)(niz4 != niz5));
    printf("Naredba niz4.length() daje rezultat: %d\n\n", (int)niz4.length());
    return 0;
}
