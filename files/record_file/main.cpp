/*
 * Writes name, surname and birth year records from input into afile.txt, one per line, until a
 * surname of 0, then reads the file back and prints it line by line.
 */
#include <fstream>
#include <iostream>
#include <string>
using namespace std;

int main() {
    string ime, prezime, sve;
    int godina;

    ofstream outfile;
    outfile.open("afile.txt", ios::out | ios::trunc);

    cout << "Upisivanje u datoteku" << endl;
    cout << "Upisi ime, prezime i godinu rodenja (zavrsetak za prezime 0): " << endl;
    // Each record is three whitespace-separated tokens, and a line break is not needed between
    // them.
    cin >> ime >> prezime >> godina;
    // a record that could not be read whole also ends the input
    while (cin && prezime != "0") {
        outfile << ime << " " << prezime << " " << godina << endl;
        // The name and year of the stopping record are read but never written.
        cin >> ime >> prezime >> godina;
    }
    outfile.close();

    ifstream infile;
    infile.open("afile.txt", ios::in);

    cout << "Citanje iz datoteke, redak po redak." << endl;
    while (getline(infile, sve)) {
        cout << sve << endl;
    }
    infile.close();
    return 0;
}
