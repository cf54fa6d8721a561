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
        mylist.push_back(clan);
        cin >> clan.ime >> clan.prezime >> clan.godina;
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
