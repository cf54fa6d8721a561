#include <cstdio>

int main() {
    unsigned int num = 6;
    unsigned int sum = 1;
    unsigned int multiplier;

    // sum holds the product of the even numbers
    for (multiplier = 1; multiplier <= num; multiplier++) {
        if (multiplier % 2 == 0) {
            sum = sum * multiplier;
        }
    }
    printf("Umnozak parnih brojeva do broja %d je %d.\n", num, sum);
    return 0;
}
