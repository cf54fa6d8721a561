/*
 * Starts each variable at a limit of its type, steps it past that limit, and prints the value
 * before and after.
 */
#include <cfloat>
#include <climits>
#include <cstdio>

int main() {
    int a = INT_MAX;
    unsigned short b = USHRT_MAX;
    unsigned int c = 0;
    float d = FLT_MAX;

    printf("Integer varijabla a iznosi %d.\n", a);
    // wraps to the smallest int: the step is taken in unsigned arithmetic
    a = (int)((unsigned int)a + 1u);
    printf("Integer varijabla a uvecana za 1 iznosi %d.\n", a);
    printf("Unsigned short integer varijabla b iznosi %hu.\n", b);
    // b is promoted to int and becomes USHRT_MAX + 1; storing it back into unsigned short wraps it
    // to 0.
    b = b + 1;
    printf("Unsigned short integer varijabla b uvecana za 1 iznosi %hu.\n", b);
    printf("Unsigned integer varijabla c iznosi %u.\n", c);
    // Unsigned arithmetic wraps, so 0 - 1 gives UINT_MAX.
    c = c - 1;
    printf("Unsigned integer varijabla c umanjena za 1 iznosi %u.\n", c);
    printf("Float varijabla d iznosi %e.\n", d);
    // FLT_MAX times 10 overflows the float, which becomes infinity.
    d = d * 10.0f;
    printf("Float varijabla d pomnozena sa 10 iznosi %e.\n", d);
    return 0;
}
