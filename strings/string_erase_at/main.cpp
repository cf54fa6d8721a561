/*
 * Reads a line and a 1-based position, then prints the line without the character at that
 * position.
 */
#include <iostream>
#include <string>
using namespace std;

int main() {
    string s0;
    int poz = 0;

    cout << "Upisi string: ";
    getline(cin, s0);
    cout << "Upisi poziciju: ";
    cin >> poz;

    // valid positions are 1 to the length of s0
    if (poz <= 0 || (size_t)poz > s0.length()) {
        cout << "Neispravna pozicija";
    } else {
        // For "abcd" and poz 2, kraj is "cd" and pocetak is "a", so the output is "acd".
        string kraj = s0.substr(poz, s0.length() - poz);
        string pocetak = s0.substr(0, poz - 1);
        cout << pocetak + kraj << endl;
    }
    return 0;
}
