#include <iostream>
using namespace std;

double vals[] = {10.1, 12.6, 33.1, 24.1, 50.0};

// Returns a reference to the element at i (0 to 4), so it can be assigned to.
double& setValues(int i) {
    return vals[i];
}

int main() {
    cout << "vrijednosti prije promjene" << endl;
    for (int i = 0; i < 5; i++) {
        cout << "vals[" << i << "] = " << vals[i] << endl;
    }

    setValues(1) = 20.23;
    setValues(2) = 70.8;

    cout << "vrijednosti nakon promjene" << endl;
    for (int i = 0; i < 5; i++) {
        cout << "vals[" << i << "] = " << vals[i] << endl;
    }
    return 0;
}
