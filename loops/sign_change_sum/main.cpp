/*
 * Sums integers read one at a time for as long as each one has the opposite sign of the one before
 * it; a zero or a repeated sign ends the input.
 */
#include <iostream>
using namespace std;

int main() {
    int n = 1;
    long long sum = 0; // 64-bit: the sum can leave the range of int
    int broj = 0;
    int predznak;

    cout << "Upisi " << n << "broj: ";
    cin >> broj;
    // predznak holds the sign of the last accepted number as 1 or -1, or 2 to mark that the first
    // number was 0 so the loop is skipped.
    if (broj > 0) {
        predznak = 1;
    } else if (broj < 0) {
        predznak = -1;
    } else {
        predznak = 2;
    }
    sum = sum + broj;

    if (predznak != 2) {
        while (true) {
            n++;
            cout << "Upisi " << n << "broj" << endl;
            cin >> broj;
            if (broj == 0) {
                cout << "Upisali ste 0. Prekid" << endl;
                break;
            }
            // Only a change of sign is accepted; for example, 5, -3, 4 sums to 6, and a following
            // 2 stops the loop without being added.
            if ((broj > 0 && predznak == -1) || (broj < 0 && predznak == 1)) {
                predznak = -predznak;
                sum = sum + broj;
            } else {
                cout << "Upisali ste 2 broja istog predznaka za redom. Prekid" << endl;
                break;
            }
        }
    }

    if (predznak == 2) {
        cout << "Prvi upisani broj je 0. Prekid" << endl;
    } else {
        cout << "Suma ispravno upisanih brojeva je: " << sum << endl;
    }
    return 0;
}
