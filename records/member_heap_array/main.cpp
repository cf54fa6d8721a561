#include <iostream>
#include <new>
#include <string>
using namespace std;

struct struktura {
    string ime;
    string prezime;
    int godina = 0; // a year never read prints 0
};
typedef struktura st;

st* ucitaj_clanove(int n);

int main() {
    int i, n = 0;
    st* strukt = nullptr;

    cout << "Koliko clanova ima struktura: ";
    // a count that is not a number, or is negative, means no records
    if (!(cin >> n) || n < 0) {
        n = 0;
    }
    cout << "Upisujte u obliku ime prezime godina." << endl;
    strukt = ucitaj_clanove(n);
    if (strukt == nullptr) {
        n = 0; // the memory could not be had: no records
    }

    cout << "Ispis 1: " << endl;
    for (i = 0; i < n; i++) {
        cout << strukt[i].ime << " " << strukt[i].prezime << " " << strukt[i].godina << endl;
    }
    cout << "Ispis 2: " << endl;
    for (i = 0; i < n; i++) {
        cout << (strukt + i)->ime << " " << (strukt + i)->prezime << " " << (strukt + i)->godina
             << endl;
    }
    cout << "Ispis 3: " << endl;
    for (i = 0; i < n; i++) {
        cout << strukt->ime << " " << strukt->prezime << " " << strukt->godina << endl;
        strukt++;
    }
    delete[](strukt - n);
    return 0;
}

// Allocates n records and reads them; the caller releases the array.
// Returns nullptr when the memory cannot be had.
st* ucitaj_clanove(int n) {
    int i;
    st* strukt = new (nothrow) st[n]();
    if (strukt == nullptr) {
        return nullptr;
    }
    for (i = 0; i < n; i++) {
        cin >> strukt->ime >> strukt->prezime >> strukt->godina;
        strukt++;
    }
    return strukt - n;
}
