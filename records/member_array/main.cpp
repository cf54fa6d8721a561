/*
 * Reads five records of name, surname and year through a function that fills the caller's array,
 * then prints them.
 */
#include <iostream>
#include <string>
using namespace std;

struct struktura {
    string ime;
    string prezime;
    int godina = 0; // a year never read prints 0
};
typedef struktura st;

void ucitaj_clanove(st* strukt);

int main() {
    int i;
    st strukt[5];

    ucitaj_clanove(strukt);
    for (i = 0; i < 5; i++) {
        cout << strukt[i].ime << " " << strukt[i].prezime << " " << strukt[i].godina << endl;
    }
    return 0;
}

// Writes exactly five records through strukt, so the array passed in must hold at least five.
void ucitaj_clanove(st* strukt) {
    int i;
    cout << "Upisujte u obliku ime prezime godina." << endl;
    for (i = 0; i < 5; i++) {
        cin >> strukt[i].ime >> strukt[i].prezime >> strukt[i].godina;
    }
}
