/*
 * Reads integers in a loop and prints the word for each digit from 1 to 9, ignoring any other
 * value, until a 0 is read or no number can be read.
 */
#include <iostream>
using namespace std;

int main() {
    int a;

    while (true) {
        cout << "Upisi broj: ";
        // a read that gives nothing (end of input, failed input) leaves 0 and ends the loop
        a = 0;
        cin >> a;
        // This is the only way out of the loop; main returns from inside it.
        if (a == 0) {
            cout << "Upisali ste nulu. Prekid" << endl;
            return 0;
        }
        // Values outside 1..9, negatives included, reach the default branch, and the loop asks
        // again.
        switch (a) {
        case 1:
            cout << "jedan" << endl;
            break;
        case 2:
            cout << "dva" << endl;
            break;
        case 3:
            cout << "tri" << endl;
            break;
        case 4:
            cout << "cetiri" << endl;
            break;
        case 5:
            cout << "pet" << endl;
            break;
        case 6:
            cout << "sest" << endl;
            break;
        case 7:
            cout << "sedam" << endl;
            break;
        case 8:
            cout << "osam" << endl;
            break;
        case 9:
            cout << "devet" << endl;
            break;
        default:
            cout << "zanemarujem" << endl;
            break;
        }
    }
}
