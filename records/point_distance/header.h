#pragma once
#include <cmath>

struct tocka {
    double x = 0; // a coordinate never read counts as 0
    double y = 0;
};
typedef tocka to;

double udaljenost(to t1, to t2) {
    return sqrt(pow(t2.y - t1.y, 2.0) + pow(t2.x - t1.x, 2.0));
}
