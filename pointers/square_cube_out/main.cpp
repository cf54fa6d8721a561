#include <iostream>
using namespace std;

// The square and the cube are taken in unsigned arithmetic, which wraps instead of
// overflowing; each int keeps the low 32 bits of its result.
void funkcija(int n, int* n2, int* n3) {
    unsigned int u = (unsigned int)n;
    *n2 = (int)(u * u);
    *n3 = (int)(u * u * u);
}

int main() {
    int n = 0;
    int n2 = 0;
    int n3 = 0;

    cout << "Upisi broj n: ";
    cin >> n;
    funkcija(n, &n2, &n3);
    cout << "n na kvadrat je: " << n2 << endl;
    cout << "n na trecu je: " << n3 << endl;
    return 0;
}
