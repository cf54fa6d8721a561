/*
 * Prints the addresses of five local variables twice, first as unsigned decimal integers and then
 * in the implementation's %p pointer form.
 */
#include <cinttypes>
#include <cstdint>
#include <cstdio>

int main() {
    int a;
    int b;
    char c;
    char d;
    int e;

    a = -40;
    b = 1000;
    c = 'J';
    d = 19;
    e = 100000;

    // an address may be wider than unsigned int: it is written whole through uintptr_t
    printf("Address of a: %" PRIuPTR "\n", (uintptr_t)&a);
    printf("Address of b: %" PRIuPTR "\n", (uintptr_t)&b);
    printf("Address of c: %" PRIuPTR "\n", (uintptr_t)&c);
    printf("Address of d: %" PRIuPTR "\n", (uintptr_t)&d);
    printf("Address of e: %" PRIuPTR "\n\n", (uintptr_t)&e);

    // %p expects a void pointer, so each address is cast before it is printed.
    printf("Address of a: %p\n", (void*)&a);
    printf("Address of b: %p\n", (void*)&b);
    printf("Address of c: %p\n", (void*)&c);
    printf("Address of d: %p\n", (void*)&d);
    printf("Address of e: %p\n", (void*)&e);
    return 0;
}
