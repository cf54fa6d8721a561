#include <climits>
#include <cstdio>
#include <cstdlib>

// Ascending order for qsort; compares rather than subtracts, so the int extremes cannot overflow.
int sort(const void* a, const void* b) {
    int x = *(const int*)a;
    int y = *(const int*)b;
    if (x < y) {
        return -1;
    }
    if (x > y) {
        return 1;
    }
    return 0;
}

int main() {
    int* numbers = NULL;
    int* grown = NULL;
    int input = 0;
    int result;
    int size = 4;
    int new_size;
    int i;
    int index = 0;

    numbers = (int*)malloc(size * sizeof(int));
    // without a block nothing can be stored
    while (numbers != NULL) {
        printf("Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): ");
        fflush(stdout); // the prompt is on the screen before scanf waits, even through a pipe
        result = scanf("%d", &input);
        if (result <= 0 || input == 0) {
            break;
        }
        if (index == size) {
            // a larger block would not have its size in bytes fit in an int
            if (size > INT_MAX / 6) {
                break;
            }
            new_size = (int)(size * 1.5);
            // resized into a temporary pointer: if realloc fails, the old block is kept
            grown = (int*)realloc(numbers, new_size * sizeof(int));
            if (grown == NULL) {
                break;
            }
            numbers = grown;
            size = new_size;
            printf("Realokacija memorijskog bloka. Sada je velicina %d bajta.\n",
                   size * (int)sizeof(int));
        }
        numbers[index] = input;
        index++;
    }

    if (numbers != NULL) {
        qsort(numbers, index, sizeof(int), sort);
        for (i = 0; i < index; i++) {
            printf("The value indexed at %d is %d.\n", i, numbers[i]);
        }
    }

    free(numbers);
    numbers = NULL;
    return 0;
}
