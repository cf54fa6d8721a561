#include <iostream>
using namespace std;

class Box {
  protected:
    double width = 0;
};

// private derivation: nothing of Box is reachable through a SmallBox from outside
class SmallBox : private Box {
  public:
    void setSmallWidth(double wid);
    double getSmallWidth();
};

// the members of the derived class reach the protected width
void SmallBox::setSmallWidth(double wid) {
    width = wid;
}

double SmallBox::getSmallWidth() {
    return width;
}

int main() {
    SmallBox box;

    box.setSmallWidth(5.0);
    cout << "Sirina kutije : " << box.getSmallWidth() << endl;

    return 0;
}
