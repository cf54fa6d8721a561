/*
 * Sets width and height through the base Shape's public setters and prints the area computed by
 * the derived Pravokutnik: 5 * 7 = 35.
 */
#include <iostream>
using namespace std;

class Shape {
  public:
    void setWidth(int w) { width = w; }
    void setHeight(int h) { height = h; }

  protected:
    int width = 0;
    int height = 0;
};

class Pravokutnik : public Shape {
  public:
    // the derived class reaches the protected fields directly
    int getArea() { return width * height; }
};

int main() {
    Pravokutnik pravok;

    pravok.setWidth(5);
    pravok.setHeight(7);

    cout << "Ukupna povrsina: " << pravok.getArea() << endl;

    return 0;
}
