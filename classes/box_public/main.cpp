/*
 * Sets the three public dimensions of two boxes directly from main and prints each volume computed
 * there: 5*6*7 = 210 and 10*12*13 = 1560.
 */
#include <iostream>
using namespace std;

class Box {
  public:
    double length = 0;
    double breadth = 0;
    double height = 0;
};

int main() {
    Box Box1;
    Box Box2;
    double volume = 0.0;

    Box1.height = 5.0;
    Box1.length = 6.0;
    Box1.breadth = 7.0;

    Box2.height = 10.0;
    Box2.length = 12.0;
    Box2.breadth = 13.0;

    volume = Box1.height * Box1.length * Box1.breadth;
    cout << "Volumen od Box1 : " << volume << endl;

    volume = Box2.height * Box2.length * Box2.breadth;
    cout << "Volumen od Box2 : " << volume << endl;

    return 0;
}
