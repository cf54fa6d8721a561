/*
 * Uses one stringstream to turn a float and an int into text and then text into a float and an
 * int, emptying the stream between uses.
 */
#include <iostream>
#include <sstream>
#include <string>
using namespace std;

int main() {
    string pretvoreniBroj;
    float fBroj = 0;
    int iBroj = 0;
    stringstream pom;

    cout << "Upisi float broj" << endl;
    cin >> fBroj;
    // Writing appends, and str() returns everything written so far, so the stream must be emptied
    // before the next conversion.
    pom << fBroj;
    pretvoreniBroj = pom.str();
    cout << "Float broj kao string: " << pretvoreniBroj << endl;
    // clear the state first, then empty the text
    pom.clear();
    pom.str("");

    cout << "Upisi int broj" << endl;
    cin >> iBroj;
    pom << iBroj;
    pretvoreniBroj = pom.str();
    cout << "Int broj kao string: " << pretvoreniBroj << endl;
    pom.clear();
    pom.str("");

    cout << "Upisi float broj koji se ucitava kao string" << endl;
    cin >> pretvoreniBroj;
    pom << pretvoreniBroj;
    // Extraction takes as many characters as form a float; if none do, the read fails and fBroj is
    // set to 0.
    pom >> fBroj;
    cout << "String u float broj: " << fBroj << endl;
    // Reading to the end sets eofbit, and clear() is needed before the stream accepts the next
    // write.
    pom.clear();
    pom.str("");

    cout << "Upisi int broj koji se ucitava kao string" << endl;
    cin >> pretvoreniBroj;
    pom << pretvoreniBroj;
    pom >> iBroj;
    cout << "String u int broj: " << iBroj << endl;
    return 0;
}
