#include <climits>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <new>
using namespace std;

// Takes a block of a*b random ints from 0 to 999, sorted in ascending order;
// the caller releases it. Gives a null pointer when the block cannot be had.
int* matrica(int a, int b) {
    int i, j, temp;
    int* mat;

    if ((long long)a * b > INT_MAX) {
        return nullptr;
    }
    mat = new (nothrow) int[a * b];
    if (mat == nullptr) {
        return nullptr;
    }
    srand(time(NULL));
    for (i = 0; i < a; i++) {
        for (j = 0; j < b; j++) {
            mat[i * b + j] = rand() % 1000;
        }
    }
    for (i = 0; i < a * b; i++) {
        for (j = i + 1; j < a * b; j++) {
            if (mat[i] > mat[j]) {
                temp = mat[j];
                mat[j] = mat[i];
                mat[i] = temp;
            }
        }
    }
    return mat;
}

int main() {
    int* mat = nullptr;
    int i, j;
    int a = 0, b = 0;

    // a count that cannot be read, or a negative one, counts as 0
    cout << "Upisi broj redaka: ";
    if (!(cin >> a) || a < 0) {
        a = 0;
    }
    cout << "Upisi broj stupaca: ";
    if (!(cin >> b) || b < 0) {
        b = 0;
    }
    mat = matrica(a, b);
    if (mat == nullptr) {
        return 0;
    }

    cout << "Ispis matrice: " << endl;
    for (i = 0; i < a; i++) {
        for (j = 0; j < b; j++) {
            cout << setfill('0') << setw(3) << mat[b * i + j] << " ";
        }
        cout << endl;
    }

    delete[] mat;
    mat = nullptr;
    return 0;
}
