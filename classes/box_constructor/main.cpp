/*
 * Builds two boxes through a three-argument constructor that announces each creation, then prints
 * each volume through one Box pointer aimed first at Box1 and then at Box2.
 */
#include <iostream>
using namespace std;

class Box {
  public:
    Box(double l, double b, double h); // the constructor
    double Volume();

  private:
    double length;
    double breadth;
    double height;
};

Box::Box(double l, double b, double h) {
    cout << "Objekt je kreiran." << endl;
    length = l;
    breadth = b;
    height = h;
}

// The product of the stored sides: 8 for Box1 and 102 for Box2.
double Box::Volume() {
    return length * breadth * height;
}

int main() {
    Box Box1(2.0, 2.0, 2.0);
    Box Box2(8.5, 6.0, 2.0);
    Box* ptrBox; // a pointer to Box

    ptrBox = &Box1;
    cout << "Volumen kutije Box1: " << ptrBox->Volume() << endl;

    ptrBox = &Box2;
    cout << "Volumen kutije Box2: " << ptrBox->Volume() << endl;

    return 0;
}
