#include <iostream>
using namespace std;

int main() {
    int i = 0;
    cout << "Molimo unesite cjelobrojnu vrijednost: ";
    cin >> i;
    // the double of a large int does not fit in int, so it is computed in long long
    cout << "Vi ste unijeli " << i << ", a dvostruka vrijednost je " << 2LL * i << "." << endl;
    return 0;
}
