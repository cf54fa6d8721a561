/*
 * Allocates 1000 bytes, prints the start address of the block, then frees it.
 */
#include <cstdio>
#include <cstdlib>

int main() {
    void* x;

    x = malloc(1000);
    printf("Pocetna adresa bloka je: %p.\n", x);
    free(x);
    x = NULL;
    return 0;
}
