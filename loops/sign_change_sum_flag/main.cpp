#include <iostream>
using namespace std;

int main() {
    long long suma = 0; // 64-bit: the sum can leave the range of int
    int gotovo = 0;
    int prethodni = 0, novi = 0;

    cout << "Upisi broj: ";
    cin >> prethodni;
    if (prethodni == 0) {
        gotovo = 1;
    }
    suma = suma + prethodni;
    while (gotovo == 0) {
        cout << "Upisi broj: ";
        cin >> novi;
        // the product of two ints fits in 64 bits
        if ((long long)prethodni * novi < 0) {
            suma = suma + novi;
            prethodni = novi;
        } else {
            gotovo = 1;
        }
    }
    cout << "Suma je: " << suma << endl;
    return 0;
}
