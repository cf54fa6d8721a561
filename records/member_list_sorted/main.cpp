#include <iostream>
#include <list>
#include <string>
using namespace std;

int main() {
    struct struktura {
        string ime;
        string prezime;
        int godina = 0;
    };
    typedef struktura st;

    list<st> mylist;
    list<st>::iterator it;
    st clan;

    cout << "Upisujte u obliku ime prezime godina. Zavrsetak ako je prezime 0." << endl;
    cin >> clan.ime >> clan.prezime >> clan.godina;
    // a failed read, or the end of input, ends the list like the surname 0
    while (cin && clan.prezime != "0") {
        if (!mylist.empty()) {
            // before the first record whose surname is greater or equal
            it = mylist.begin();
            while (it != mylist.end() && !(clan.prezime <= it->prezime)) {
                ++it;
            }
            mylist.insert(it, clan);
        } else {
            mylist.push_back(clan);
        }
        cin >> clan.ime >> clan.prezime >> clan.godina;
    }

    it = mylist.begin();
    cout << "Ispis: " << endl;
    while (it != mylist.end()) {
        cout << it->ime << " " << it->prezime << " " << it->godina << endl;
        ++it;
    }
    mylist.clear();
    return 0;
}
