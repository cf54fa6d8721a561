/*
 * Writes a full name line and an age word to afile.dat, then reads them back the same way and
 * prints them.
 */
#include <fstream>
#include <iostream>
#include <string>
using namespace std;

int main() {
    string data;

    ofstream outfile;
    outfile.open("afile.dat", ios::out | ios::trunc);

    cout << "Upisivanje u datoteku" << endl;
    cout << "Upisi svoje ime i prezime: ";
    getline(cin, data);
    outfile << data << endl;

    cout << "Upisi broj godina: ";
    // >> takes only the first whitespace-separated word, so an age typed as 25 godina stores just
    // 25.
    cin >> data;
    outfile << data << endl;
    outfile.close();

    ifstream infile;
    infile.open("afile.dat", ios::in);

    cout << "Citanje iz datoteke" << endl;
    getline(infile, data);
    cout << data << endl;
    infile >> data;
    cout << data << endl;
    infile.close();
    return 0;
}
