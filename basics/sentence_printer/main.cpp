/*
 * Prints fixed sentences and values to show cout output, including how fixed and setprecision
 * change the display of a float.
 */
#include <iomanip>
#include <iostream>
using namespace std;

int main() {
    int x = 100;
    int zipcode = 10000;
    float z = 16.666666f;

    cout << "Recenica za ispis." << endl;
    cout << 120 << endl;
    cout << x << endl;
    // The default format shows six significant digits: 16.6667.
    cout << z << endl;
    // Two digits after the point: 16.67.
    cout << fixed << setprecision(2) << z << endl;
    // fixed notation and precision 2 stay in force
    cout << z << endl;
    cout << "Ovo"
         << " je "
         << "jedna C++ recenica." << endl;
    cout << "Ja imam " << x << " godina, a moj postanski broj je " << zipcode << "." << endl;
    cout << "Prva recenica." << endl;
    cout << "Druga recenica." << endl;
    return 0;
}
