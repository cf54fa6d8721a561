/*
 * Reads a row and column count and prints a grid of that size filled with ones, held as a vector
 * of row vectors.
 */
#include <iostream>
#include <new>
#include <vector>
using namespace std;

int main() {
    vector<vector<int>> myvector;
    int brred = 0, brstup = 0;
    int i, j;

    // a count that cannot be read, or a negative one, counts as 0
    cout << "upisi broj redaka: " << endl;
    if (!(cin >> brred) || brred < 0) {
        brred = 0;
    }
    cout << "upisi broj stupaca: " << endl;
    if (!(cin >> brstup) || brstup < 0) {
        brstup = 0;
    }
    try {
        // Each row is a copy of one brstup-long row of ones; a size too large to allocate throws
        // bad_alloc, which ends the program without output.
        myvector.resize(brred, vector<int>(brstup, 1));
    } catch (const bad_alloc&) {
        return 0;
    }

    for (i = 0; i < brred; i++) {
        for (j = 0; j < brstup; j++) {
            cout << " " << myvector[i][j];
        }
        cout << endl;
    }
    return 0;
}
