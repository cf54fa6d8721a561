#include <iostream>
using namespace std;

class Box {
  public:
    double length = 0;
    void setWidth(double wid);
    double getWidth();

  private:
    double width = 0;
};

void Box::setWidth(double wid) {
    width = wid;
}

double Box::getWidth() {
    return width;
}

int main() {
    Box box;

    // length is public: main sets it directly
    box.length = 10.0;
    cout << "duljina kutije : " << box.length << endl;

    // width is private: main reaches it only through the member functions
    box.setWidth(10.0);
    cout << "sirina kutije : " << box.getWidth() << endl;

    return 0;
}
