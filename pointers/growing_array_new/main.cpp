#include <climits>
#include <cstdlib>
#include <iostream>
#include <new>
using namespace std;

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
    int* numbers = nullptr;
    int* numbers_old = nullptr;
    int input = 0;
    int size = 4;
    int size_old;
    int i;
    int index = 0;

    try {
        numbers = new int[size];
    } catch (const bad_alloc& e) {
        cout << "Alokacija nije uspjela:" << e.what() << endl;
        return 0;
    }

    while (true) {
        cout << "Upisi cijeli broj razlicit od 0 (ili 0 za izlazak): ";
        cin >> input; // cin is tied to cout: the prompt is flushed before the read
        // a number counts only when a line break follows it directly
        if (cin.peek() != '\n' || !cin.good() || input == 0) {
            break;
        }
        cin.ignore(); // that line break, so that a typed line leaves nothing waiting
        if (index == size) {
            // a larger block would not have its size in bytes fit in an int
            if (size > INT_MAX / 6) {
                break;
            }
            size_old = size;
            size = (int)(size * 1.5);
            numbers_old = numbers;
            numbers = new (nothrow) int[size];
            if (numbers == nullptr) {
                // out of memory: keep the old block and the numbers in it
                numbers = numbers_old;
                numbers_old = nullptr;
                size = size_old;
                break;
            }
            for (i = 0; i < size_old; i++) {
                numbers[i] = numbers_old[i];
            }
            delete[] numbers_old;
            numbers_old = nullptr;
            cout << "Realokacija memorijskog bloka. Sada je velicina " << size * (int)sizeof(int)
                 << "bajta." << endl;
        }
        numbers[index] = input;
        index++;
    }

    qsort(numbers, index, sizeof(int), sort);
    // one flush after the listing, not one per line
    for (i = 0; i < index; i++) {
        cout << "Vrijednost na mjestu " << i << " je " << numbers[i] << '\n';
    }
    cout.flush();

    delete[] numbers;
    numbers = nullptr;
    return 0;
}
