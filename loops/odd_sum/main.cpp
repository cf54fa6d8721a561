#include <iostream>
using namespace std;

int main() {
    int n = 0;
    // 64-bit: the sum (and i past the largest int) do not fit in int for large n
    long long i;
    long long suma;

    suma = 0;
    cout << "Upisi broj n do kojeg se racuna suma neparnih brojeva: ";
    cin >> n;
    for (i = 1; i <= n; i += 2) {
        suma = suma + i;
    }
    cout << "Suma neparnih brojeva do n iznosi: " << suma << endl;
    return 0;
}
