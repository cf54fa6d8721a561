#include <iostream>
using namespace std;

int main() {
    int a = 0;
    long long i; // 64-bit, so that i can step past the largest int
    float suma;

    suma = 0;
    cout << "Upisi prirodni broj a za koji se racuna suma: ";
    cin >> a;
    for (i = 1; i <= a; i++) {
        // the terms only get smaller: once one changes the sum neither way,
        // no later term can change it, so the rest of the loop is skipped
        if ((float)(suma + 1.0 / i) == suma && (float)(suma - 1.0 / i) == suma) {
            break;
        }
        if (i % 2 == 1) {
            suma = suma + 1.0 / i;
        } else {
            suma = suma - 1.0 / i;
        }
    }
    cout << "Suma reda iznosi: " << suma << endl;
    return 0;
}
