/*
 * Converts 32.1 degrees Celsius to Fahrenheit (89.78) and prints the pair three times: with one
 * decimal, truncated to int as 32 and 89, and with one decimal again.
 */
#include <cstdio>

int main() {
    float temp_c, temp_f;
    temp_c = 32.1f;
    temp_f = temp_c * 9.0 / 5.0 + 32.0;

    printf("%0.1f stupnja Celzijevih je %0.1f stupnja Farenhajta.\n", temp_c, temp_f);
    printf("%d stupnja Celzijevih je %d stupnja Farenhajta.\n", (int)temp_c, (int)temp_f);
    printf("%0.1f stupnja Celzija je %0.1f stupnja Farenhajta.\n", temp_c, temp_f);
    return 0;
}
