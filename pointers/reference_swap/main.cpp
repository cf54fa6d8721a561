/*
 * Swaps two ints through reference parameters, so main's a and b change without pointers; the
 * output shows 100 and 200 before the swap and 200 and 100 after it.
 */
#include <iostream>
using namespace std;

// Exchanges the two ints of the caller through references.
void swap(int& x, int& y) {
    int temp;
    temp = x;
    x = y;
    y = temp;
}

int main() {
    int a = 100;
    int b = 200;

    cout << "Prije zamjene, vrijednost od a :" << a << endl;
    cout << "Prije zamjene, vrijednost od b :" << b << endl;
    swap(a, b);
    cout << "Poslije zamjene, vrijednost od a :" << a << endl;
    cout << "Poslije zamjene, vrijednost od b :" << b << endl;
    return 0;
}
