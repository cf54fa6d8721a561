#include <iostream>
using namespace std;

int main() {
    int mat[10][10];
    int a = 0; // stays 0, and nothing is printed, when no number can be read
    int i, j;

    cout << "Upisi prirodni broj a u intervalu [5,10]: ";
    cin >> a;
    // the array holds no more than 10 by 10
    if (a > 10) {
        return 0;
    }

    for (i = 0; i < a; i++) {
        for (j = 0; j < a; j++) {
            if (i == 0 || i == a - 1 || j == 0 || j == a - 1 || i == j || i == a - 1 - j) {
                mat[i][j] = 1;
            } else {
                mat[i][j] = 8;
            }
        }
    }

    for (i = 0; i < a; i++) {
        for (j = 0; j < a; j++) {
            cout << mat[i][j] << " ";
        }
        cout << endl;
    }
    return 0;
}
