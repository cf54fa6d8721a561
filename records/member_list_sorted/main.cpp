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
    // a record counts once its year is reached; the input may end before that
    while (cin >> clan.ime >> clan.prezime >> ws && !cin.eof()) {
        cin >> clan.godina;
        if (clan.prezime == "0") {
            break;
        }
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
        // a year that is no number was kept as 0 (beyond int, as the int limit),
        // but nothing can be read after it
        if (!cin) {
            break;
        }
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
