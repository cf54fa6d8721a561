/*
 * Reads a row and column count, fills a matrix of floats from input, then prints the matrix
 * followed by its smallest value, largest value and mean. The matrix lives in one block of a*b
 * floats that main allocates, fills, scans and releases. A failed element read frees the block and
 * ends the program without listing anything.
 */
#include <climits>
#include <iostream>
#include <new>
using namespace std;

int main() {
    int a = 0, b = 0;
    float* mat = nullptr;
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
    // Element (i, j) sits at index i*b + j, with the rows laid end to end; for a=2, b=3 the
    // element in row 1, column 2 is at index 5.
    mat = new (nothrow) float[a * b];
    if (mat == nullptr) {
        return 0;
    }

    for (i = 0; i < a; i++) {
        for (j = 0; j < b; j++) {
            cout << "Upisi broj " << i + 1 << "retka i " << j + 1 << " stupca: ";
            if (!(cin >> mat[i * b + j])) {
                // no more numbers: nothing to list
                delete[] mat;
                return 0;
            }
        }
    }

    // The checks above guarantee at least one element, so mat[0] exists and can seed both
    // extremes.
    min = mat[0];
    max = mat[0];
    for (i = 0; i < a; i++) {
        for (j = 0; j < b; j++) {
            sum += mat[i * b + j];
            if (mat[i * b + j] < min) {
                min = mat[i * b + j];
            }
            if (mat[i * b + j] > max) {
                max = mat[i * b + j];
            }
        }
    }

    for (i = 0; i < a; i++) {
        for (j = 0; j < b; j++) {
            cout << mat[i * b + j] << " ";
        }
        cout << endl;
    }

    // The block is released before the results are printed, because only min, max and sum are used
    // from here on.
    delete[] mat;
    mat = nullptr;

    cout << "Minimalni broj je: " << min << endl;
    cout << "Maksimalni broj je: " << max << endl;
    cout << "Aritmeticka sredina je: " << sum / (float)(a * b) << endl;
    return 0;
}
