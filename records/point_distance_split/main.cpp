#include <iostream>
using namespace std;

// the same record as in main1.cpp, field for field
struct tocka {
    double x = 0; // a coordinate never read counts as 0
    double y = 0;
};
typedef tocka to;

double udaljenost(to t1, to t2); // defined in main1.cpp

int main() {
    to t1, t2;

    cout << "Upisite koordinate tocke t1:";
    cin >> t1.x >> t1.y;
    cout << "Upisite koordinate tocke t2:";
    cin >> t2.x >> t2.y;
    cout << "Udaljenost izmedu t1 i t2 je " << udaljenost(t1, t2) << endl;
    return 0;
}
