/*
 * Reads a matrix of at most 6 rows and 10 columns into a fixed array, then prints it with the
 * smallest value of each row and of each column. A size that cannot be read stays 0, and sizes
 * outside 1..6 or 1..10 end the program before any element is read.
 */
#include <iostream>
using namespace std;

int main() {
    int mat[6][10] = {};
    int brred = 0, brstup = 0;
    int min_red[6] = {};
    int min_stup[10] = {};
    int i, j;

    cout << "Upisi broj redaka: ";
    cin >> brred;
    cout << "Upisi broj stupaca: ";
    cin >> brstup;
    if (brred > 6 || brstup > 10) {
        cout << "Upisali ste preveliki broj za broj stupaca ili redova" << endl;
        return 0;
    }
    // an empty matrix has no minima
    if (brred < 1 || brstup < 1) {
        return 0;
    }

    for (i = 0; i < brred; i++) {
        for (j = 0; j < brstup; j++) {
            cout << "Upisi clan reda " << i + 1 << " i stupca " << j + 1 << ": ";
            if (!(cin >> mat[i][j])) {
                // no more numbers: nothing to print
                return 0;
            }
        }
        cout << endl;
    }

    for (i = 0; i < brred; i++) {
        // Each row's minimum starts from the row's first element and is compared with the rest;
        // for the row 4 2 7 it becomes 2.
        min_red[i] = mat[i][0];
        for (j = 1; j < brstup; j++) {
            if (mat[i][j] < min_red[i]) {
                min_red[i] = mat[i][j];
            }
        }
    }
    for (i = 0; i < brstup; i++) {
        // Columns use the same scan going down the rows: mat[j][i] walks column i, so brred must
        // be at least 1 for mat[0][i] to hold input.
        min_stup[i] = mat[0][i];
        for (j = 1; j < brred; j++) {
            if (mat[j][i] < min_stup[i]) {
                min_stup[i] = mat[j][i];
            }
        }
    }

    for (i = 0; i < brred; i++) {
        for (j = 0; j < brstup; j++) {
            cout << mat[i][j] << " ";
        }
        cout << endl;
    }
    cout << "Min. brojevi po redovima: " << endl;
    for (i = 0; i < brred; i++) {
        cout << min_red[i] << " ";
    }
    cout << endl;
    cout << "Min. brojevi po stupcima: " << endl;
    for (i = 0; i < brstup; i++) {
        cout << min_stup[i] << " ";
    }
    cout << endl;
    return 0;
}
