#include <fstream>
#include <iostream>
#include <string>
using namespace std;

int main() {
    int i;
    string redak, sve;

    ofstream outfile;
    outfile.open("afile.txt", ios::out | ios::trunc);

    cout << "Upisivanje u datoteku" << endl;
    cout << "Upisi string, redak po redak. Izlaz za string 0: " << endl;
    getline(cin, redak);
    // the end of input also ends the lines
    while (cin && redak != "0") {
        outfile << redak << endl;
        getline(cin, redak);
    }
    outfile.close();

    ifstream infile;
    infile.open("afile.txt", ios::in);
    while (getline(infile, redak)) {
        // getline drops each newline, so the lines ab and cd join to abcd and print as dcba.
        sve += redak;
    }
    infile.close();

    cout << "Obrnuti ispis." << endl;
    for (i = static_cast<int>(sve.length()) - 1; i >= 0; i--) {
        cout << sve[i];
    }
    cout << endl;
    return 0;
}
