#include <iostream>
using namespace std;

int main() {
    int a = 0, b = 0;
    // 64-bit: i steps past the largest int, and j * j can exceed it
    long long i, j;
    int prosti;

    cout << "Upisi pocetni broj: ";
    cin >> a;
    cout << "Upisi krajnji broj: ";
    cin >> b;
    // numbers below 2 are not prime, so the search starts at 2 at the earliest
    for (i = (a > 2 ? a : 2); i <= b; i++) {
        prosti = 1;
        // a number with a divisor has one no greater than its square root
        for (j = 2; j * j <= i && prosti == 1; j++) {
            if (i % j == 0) {
                prosti = 0;
            }
        }
        if (prosti == 1) {
            cout << "Prosti broj: " << i << endl;
        }
    }
    return 0;
}
