/*
 * Shows list::insert in its single-value, count-of-copies and range forms around one iterator,
 * then prints the result.
 */
#include <iostream>
#include <list>
using namespace std;

int main() {
    list<int> mylist;
    list<int> mylist2 = {1, 2};
    list<int>::iterator it;

    for (int i = 1; i <= 5; i++) {
        mylist.push_back(i); // 1 2 3 4 5
    }

    it = mylist.begin();
    ++it; // it is on 2

    // Inserting into a list leaves existing iterators valid, so it stays on the 2 through the next
    // insert.
    mylist.insert(it, 10);                             // 1 10 2 3 4 5
    mylist.insert(it, 2, 20);                          // 1 10 20 20 2 3 4 5
    --it;                                              // it is on the second 20
    mylist.insert(it, mylist2.begin(), mylist2.end()); // 1 10 20 1 2 20 2 3 4 5

    // Prints 20, the element that it still refers to.
    cout << *it << endl;
    cout << "mylist sadrzi:";
    for (it = mylist.begin(); it != mylist.end(); ++it) {
        cout << ' ' << *it;
    }
    cout << endl;
    return 0;
}
