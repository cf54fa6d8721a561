#include <iostream>
using namespace std;

class Line {
  public:
    void setLength(double len);
    double getLength();
    Line();  // the constructor
    ~Line(); // the destructor

  private:
    double length = 0;
};

Line::Line() {
    cout << "Objekt je kreiran" << endl;
}

Line::~Line() {
    cout << "Objekt je izbrisan" << endl;
}

void Line::setLength(double len) {
    length = len;
}

double Line::getLength() {
    return length;
}

int main() {
    Line line;

    line.setLength(6.0);
    cout << "Duljina linije : " << line.getLength() << endl;

    return 0; // line is destroyed here, as main ends
}
