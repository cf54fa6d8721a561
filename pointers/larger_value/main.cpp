#include <iostream>
using namespace std;

// Returns the larger of the two values the pointers point to.
int funkcija(int* n, int* n2) {
    if (*n < *n2) {
        return *n2;
    }
    return *n;
}

int main() {
    int n = 0;
    int n2 = 0;

    cout << "Upisi broj n: ";
    cin >> n;
    cout << "Upisi broj n2: ";
    cin >> n2;
    cout << "Veca vrijednost je: " << funkcija(&n, &n2) << endl;
    return 0;
}
