/*
 * Points c at array d and overwrites its third character, so the output is 00100.
 */
#include <iostream>
using namespace std;

int main() {
    int a = 0;
    char* c;
    char d[6] = "00000";

    cout << "upisi a" << endl;
    cin >> a;

    c = d;
    *(c + 2) = '1';
    cout << c << endl;
    return 0;
}
