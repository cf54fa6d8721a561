/*
 * Creates one Line, whose constructor prints its message before any setter runs, then sets the
 * length twice and prints it each time; length starts at 0 through its member initializer.
 */
#include <iostream>
using namespace std;

class Line {
  public:
    void setLength(double len);
    double getLength();
    Line(); // the constructor

  private:
    double length = 0;
};

Line::Line() {
    cout << "Objekt je konstruiran" << endl;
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
    cout << "Duljina linije: " << line.getLength() << endl;

    line.setLength(7.0);
    cout << "Nova duljina linije: " << line.getLength() << endl;

    return 0;
}
