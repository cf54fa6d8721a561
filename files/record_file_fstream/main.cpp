#include <fstream>
#include <iostream>
#include <string>
using namespace std;

int main() {
    string ime, prezime, sve;
    int godina;

    // one stream for writing and reading
    fstream datoteka;
    datoteka.open("afile.txt", ios::in | ios::out | ios::trunc);

    cout << "Upisivanje u datoteku" << endl;
    cout << "Upisi ime, prezime i godinu rodenja: " << endl;
    cin >> ime >> prezime >> godina;
    // a record that could not be read whole also ends the input
    while (cin && prezime != "0") {
        datoteka << ime << " " << prezime << " " << godina << endl;
        cin >> ime >> prezime >> godina;
    }

    // back to the start: reading and writing share one position
    datoteka.seekp(0, ios::beg);

    cout << "Citanje iz datoteke, redak po redak." << endl;
    while (getline(datoteka, sve)) {
        cout << sve << endl;
    }
    datoteka.close();
    return 0;
}
