/*
 * Creates a Line whose constructor takes its starting length and prints it, reads it back, changes
 * it to 6 and reads it again. length has no default value, so the constructor is what gives it
 * one.
 */
#include <iostream>
using namespace std;

class Line {
  public:
    void setLength(double len);
    double getLength();
    Line(double len); // the constructor takes the starting length

  private:
    double length;
};

Line::Line(double len) {
    cout << "Objekt je kreiran, duljina = " << len << endl;
    length = len;
}

void Line::setLength(double len) {
    length = len;
}

double Line::getLength() {
    return length;
}

int main() {
    Line line(10.0);

    cout << "Duljina linije : " << line.getLength() << endl;

    line.setLength(6.0);
    cout << "Duljina linije : " << line.getLength() << endl;

    return 0;
}
