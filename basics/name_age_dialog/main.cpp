#include <iostream>
#include <string>
using namespace std;

int main() {
    char var;
    string mystr;

    cout << "Upisi svoje ime i prezime? ";
    cin >> mystr;
    cout << "Bok, " << mystr << endl;
    // throw away the rest of the line (or stop when input has ended)
    do {
        cin.get(var);
    } while (cin && var != '\n');

    cout << "Upisi ponovo svoje ime i prezime? ";
    getline(cin, mystr);
    cout << "Bok, " << mystr << "." << endl;

    cout << "Koliko imas godina? ";
    getline(cin, mystr);
    cout << "Odlicno, " << mystr << " godina je taman!" << endl;
    return 0;
}
