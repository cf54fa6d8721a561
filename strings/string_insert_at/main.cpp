/*
 * Reads two lines and a 1-based position, then prints the second line inserted before that
 * character of the first line.
 */
#include <iostream>
#include <string>
using namespace std;

int main() {
    string s0;
    string s1;
    int poz = 0;

    cout << "Upisi string 1: ";
    getline(cin, s0);
    cout << "Upisi string 2: ";
    getline(cin, s1);
    cout << "Upisi poziciju: ";
    cin >> poz;

    // valid positions are 1 to the length of s0
    if (poz <= 0 || (size_t)poz > s0.length()) {
        cout << "Neispravna pozicija";
    } else {
        // For "abcd", "XY" and poz 2, pocetak is "a" and kraj is "bcd", so the output is "aXYbcd".
        string kraj(s0.begin() + (poz - 1), s0.end());
        string pocetak(s0.begin(), s0.begin() + (poz - 1));
        cout << pocetak + s1 + kraj << endl;
    }
    return 0;
}
