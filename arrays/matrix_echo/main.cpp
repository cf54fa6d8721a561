#include <climits>
#include <iostream>
#include <new>
using namespace std;

// Takes a block of a*b ints and reads it row by row; the caller releases it.
// Gives a null pointer when the block cannot be had or the input runs out.
int* ucitaj_matricu(int a, int b) {
    int* mat;
    int i, j;

    if ((long long)a * b > INT_MAX) {
        return nullptr;
    }
    mat = new (nothrow) int[a * b];
    if (mat == nullptr) {
        return nullptr;
    }
    for (i = 0; i < a; i++) {
        for (j = 0; j < b; j++) {
            cout << "Upisi broj " << i + 1 << " retka i " << j + 1 << " stupca: ";
            if (!(cin >> mat[i * b + j])) {
                delete[] mat;
                return nullptr;
            }
        }
    }
    return mat;
}

int main() {
    int a = 0, b = 0;
    int* mat = nullptr;
    int i, j;

    // a count that cannot be read, or a negative one, counts as 0
    cout << "Upisi broj redaka: ";
    if (!(cin >> a) || a < 0) {
        a = 0;
    }
    cout << "Upisi broj stupaca: ";
    if (!(cin >> b) || b < 0) {
        b = 0;
    }
    mat = ucitaj_matricu(a, b);
    if (mat == nullptr) {
        return 0;
    }

    for (i = 0; i < a; i++) {
        for (j = 0; j < b; j++) {
            cout << mat[i * b + j] << " ";
        }
        cout << endl;
    }

    delete[] mat;
    mat = nullptr;
    return 0;
}
