/*
 * Prints one greeting line and exits.
 */
#include <iostream>
using namespace std;

int main() {
    cout << "HEY, you, I'm alive! Oh, and Hello World!" << endl;
    return 0;
}
