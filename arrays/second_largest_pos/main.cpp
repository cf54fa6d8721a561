#include <iostream>
#include <new>
using namespace std;

// Takes a block of a ints and reads it; the caller releases it.
// Gives a null pointer when the block cannot be had or the input runs out.
int* ucitaj_matricu(int a) {
    int* mat;
    int i;

    mat = new (nothrow) int[a];
    if (mat == nullptr) {
        return nullptr;
    }
    for (i = 0; i < a; i++) {
        cout << "Upisi broj " << i + 1 << " clana: ";
        if (!(cin >> mat[i])) {
            delete[] mat;
            return nullptr;
        }
    }
    return mat;
}

int main() {
    int a = 0;
    int* mat = nullptr;
    int i;
    int max_mjesto, max2_mjesto;

    // a count that cannot be read counts as 0
    cout << "Upisi broj clanova: ";
    if (!(cin >> a)) {
        a = 0;
    }
    if (a > 1) {
        mat = ucitaj_matricu(a);
        if (mat == nullptr) {
            return 0;
        }
    } else {
        cout << "Premali a. Zavrsetak." << endl;
        return 0;
    }

    for (i = 0; i < a; i++) {
        cout << mat[i] << " ";
    }
    cout << endl;

    // the first position of the largest value
    max_mjesto = 0;
    for (i = 1; i < a; i++) {
        if (mat[i] > mat[max_mjesto]) {
            max_mjesto = i;
        }
    }
    // the largest value among all other positions
    if (max_mjesto == 0) {
        max2_mjesto = 1;
    } else {
        max2_mjesto = 0;
    }
    for (i = 1; i < a; i++) {
        if (i == max_mjesto) {
            continue;
        }
        if (mat[i] > mat[max2_mjesto]) {
            max2_mjesto = i;
        }
    }
    cout << "Drugi maksimalni clan je: " << mat[max2_mjesto] << endl;

    delete[] mat;
    mat = nullptr;
    return 0;
}
