/*
 * Converts 200 degrees Fahrenheit to Celsius, 168 * 5/9, about 93.33, and prints it five times
 * under different cout formats.
 */
#include <iomanip>
#include <iostream>
using namespace std;

int main() {
    int fahrenheit;
    const int oduzmi = 32;
    const float OMJER = 5.0f / 9.0f;
    fahrenheit = 200;

    cout << fahrenheit << " stupnja Fahrenheita je " << fixed << setprecision(2)
         << (fahrenheit - oduzmi) * OMJER << " stupnja Celzija." << endl;
    // scientific replaces fixed, but the precision of 2 is kept, giving 9.33e+01.
    cout << fahrenheit << " stupnja Fahrenheita je " << scientific << (fahrenheit - oduzmi) * OMJER
         << " stupnja Celzija." << endl;
    cout << fahrenheit << " stupnja Fahrenheita je " << scientific << setprecision(3)
         << (fahrenheit - oduzmi) * OMJER << " stupnja Celzija." << endl;
    // No manipulator here: scientific with precision 3, set on the line before, still applies.
    cout << fahrenheit << " stupnja Fahrenheita je " << (fahrenheit - oduzmi) * OMJER
         << " stupnja Celzija." << endl;
    cout << fahrenheit << " stupnja Fahrenheita je " << fixed << setprecision(2)
         << (fahrenheit - oduzmi) * OMJER << " stupnja Celzija." << endl;
    return 0;
}
