#include <iostream>
using namespace std;

class Shape {
  public:
    void setWidth(int w) { width = w; }
    void setHeight(int h) { height = h; }
    double getwidth() { return width; }
    double getheight() { return height; }

  private:
    int width = 0;
    int height = 0;
};

class Pravokutnik : public Shape {
  public:
    // the fields are private to Shape: the derived class reaches them only through the getters
    int getArea() {
        double w = getwidth();
        double h = getheight();
        return static_cast<int>(w * h); // truncated toward zero
    }
};

int main() {
    Pravokutnik pravok;

    pravok.setWidth(5);
    pravok.setHeight(7);

    cout << "Ukupna povrsina: " << pravok.getArea() << endl;

    return 0;
}
