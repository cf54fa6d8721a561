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
        mylist.push_back(clan);
        // a year that is no number was kept as 0 (beyond int, as the int limit),
        // but nothing can be read after it
        if (!cin) {
            break;
        }
    }

    for (it = mylist.begin(); it != mylist.end(); ++it) {
        cout << it->ime << " " << it->prezime << " " << it->godina << endl;
    }

    // from the last record back, erasing each one once it is written
    while (mylist.size() >= 2) {
        it = mylist.end();
        --it;
        cout << it->ime << " " << it->prezime << " " << it->godina << endl;
        mylist.erase(it);
    }
    if (mylist.size() == 1) {
        it = mylist.begin();
        cout << it->ime << " " << it->prezime << " " << it->godina << endl;
        mylist.erase(it);
    }
    return 0;
}
