#include <fstream>
#include <iostream>
#include <string>
using namespace std;

int main() {
    char c;
    int i, vel;
    string redak;

    // one stream for writing and reading
    fstream datoteka;
    // unbuffered: every read below fetches just the one byte it needs
    datoteka.rdbuf()->pubsetbuf(nullptr, 0);
    datoteka.open("afile.txt", ios::out | ios::in | ios::trunc);

    cout << "Upisivanje u datoteku" << endl;
    cout << "Upisi string, redak po redak. Izlaz za string 0: " << endl;
    getline(cin, redak);
    // the end of input also ends the lines
    while (cin && redak != "0") {
        datoteka << redak << endl;
        getline(cin, redak);
    }

    // the write position after the last line is the length of the file
    vel = static_cast<int>(datoteka.tellp());
    for (i = vel - 1; i >= 0; i--) {
        datoteka.seekp(i, ios::beg);
        if (datoteka.get(c) && c != '\n') {
            cout << c;
        }
    }
    cout << endl;
    datoteka.close();
    return 0;
}
