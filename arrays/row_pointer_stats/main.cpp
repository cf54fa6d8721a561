#include <climits>
#include <iostream>
#include <new>
using namespace std;

int main() {
    int a = 0, b = 0;
    float** mat = nullptr;
    int i, j;
    float min, max, sum = 0.0;

    // a count that cannot be read counts as 0
    cout << "Upisi broj redaka: ";
    if (!(cin >> a)) {
        a = 0;
    }
    cout << "Upisi broj stupaca: ";
    if (!(cin >> b)) {
        b = 0;
    }
    // the matrix needs at least one element, and their number must fit in an int
    if (a < 1 || b < 1 || (long long)a * b > INT_MAX) {
        return 0;
    }
    mat = new (nothrow) float*[a];
    if (mat == nullptr) {
        return 0;
    }
    for (int i = 0; i < a; i++) {
        mat[i] = new (nothrow) float[b];
        if (mat[i] == nullptr) {
            // give back the rows taken so far, then the array of row pointers
            for (int r = 0; r < i; r++) {
                delete[] mat[r];
            }
            delete[] mat;
            return 0;
        }
    }

    for (i = 0; i < a; i++) {
        for (j = 0; j < b; j++) {
            cout << "Upisi broj " << i + 1 << "retka i " << j + 1 << " stupca: ";
            if (!(cin >> mat[i][j])) {
                // no more numbers: nothing to list
                for (int r = 0; r < a; r++) {
                    delete[] mat[r];
                }
                delete[] mat;
                return 0;
            }
        }
    }

    min = mat[0][0];
    max = mat[0][0];
    for (i = 0; i < a; i++) {
        for (j = 0; j < b; j++) {
            sum += mat[i][j];
            if (mat[i][j] < min) {
                min = mat[i][j];
            }
            if (mat[i][j] > max) {
                max = mat[i][j];
            }
        }
    }

    for (i = 0; i < a; i++) {
        for (j = 0; j < b; j++) {
            cout << mat[i][j] << " ";
        }
        cout << endl;
    }

    // every row first, then the array that held them
    for (int i = 0; i < a; i++) {
        delete[] mat[i];
    }
    delete[] mat;
    mat = nullptr;

    cout << "Minimalni broj je: " << min << endl;
    cout << "Maksimalni broj je: " << max << endl;
    cout << "Aritmeticka sredina je: " << sum / (float)(a * b) << endl;
    return 0;
}
