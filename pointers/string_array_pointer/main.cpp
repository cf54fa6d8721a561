/*
 * Prints a five-string array twice, first by index and then by stepping a pointer that starts at
 * the first element.
 */
#include <iostream>
#include <string>
using namespace std;

int main() {
    string a[5] = {"prvi string", "drugi string", "treci string", "cetvrti string", "peti string"};
    string* b = nullptr;
    int i;

    b = &a[0];

    cout << "Upotrebljavajuci operator pridruzivanja" << endl;
    for (i = 0; i < 5; i++) {
        cout << a[i] << endl;
    }

    cout << "\nUpotrebljavajuci pokazivac" << endl;
    for (i = 0; i < 5; i++) {
        cout << *b << endl;
        // b++ moves forward by one whole string object.
        b++;
    }
    return 0;
}
