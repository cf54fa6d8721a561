/*
 * Reads two points and prints the Euclidean distance that udaljenost from header.h computes.
 */
#include "header.h"
#include <iostream>
using namespace std;

int main() {
    to t1, t2;

    cout << "Upisite koordinate tocke t1:";
    cin >> t1.x >> t1.y;
    cout << "Upisite koordinate tocke t2:";
    cin >> t2.x >> t2.y;
    cout << "Udaljenost izmedu t1 i t2 je " << udaljenost(t1, t2) << endl;
    return 0;
}
