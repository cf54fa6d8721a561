/*
 * Shows that each pointer holds its target's address, prints the pointers' own addresses, and
 * prints the sizes of int, char and both pointer types.
 */
#include <cstdio>

int main() {
    int a;
    char b;
    int* x;
    char* y;

    a = 456;
    b = 'J';
    x = NULL;
    y = NULL;
    x = &a;
    y = &b;

    printf("Adresa od a: %p\n", (void*)&a);
    printf("Adresa od a: %p\n", (void*)x);
    printf("Adresa od b: %p\n", (void*)&b);
    printf("Adresa od b: %p\n\n", (void*)y);
    printf("Adresa od x: %p\n", (void*)&x);
    printf("Adresa od y: %p\n\n", (void*)&y);

    // sizeof yields size_t, so it is cast to int to match %d.
    printf("Velicina od a: %d\n", (int)sizeof(a));
    printf("Velicina od b: %d\n", (int)sizeof(b));
    printf("Velicina od x: %d\n", (int)sizeof(x));
    printf("Velicina od y: %d\n\n", (int)sizeof(y));
    return 0;
}
