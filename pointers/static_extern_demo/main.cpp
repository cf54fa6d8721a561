#include <iostream>
using namespace std;

int z = 12; // also used by func2 in main2.cpp

void func2(); // defined in main2.cpp

// x is static: it is set to 0 once and keeps its value from one call to the next.
void func() {
    static int x = 0;
    x++;
    cout << x << endl;
}

int main() {
    func();
    func();
    func();
    func();
    func();
    func2();
    cout << z << endl;
    return 0;
}
