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
    int i, j, temp;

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

    // two passes: the largest goes to position 0, the next largest to position 1
    for (i = 0; i < 2; i++) {
        for (j = i + 1; j < a; j++) {
            if (mat[i] < mat[j]) {
                temp = mat[j];
                mat[j] = mat[i];
                mat[i] = temp;
            }
        }
    }
    cout << "Drugi maksimalni clan je: " << mat[1] << endl;

    delete[] mat;
    mat = nullptr;
    return 0;
}
