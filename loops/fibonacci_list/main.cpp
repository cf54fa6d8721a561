/*
 * Reads a count n and prints Fibonacci numbers from index 0, keeping only the last two values in
 * fib and shifting them forward at each step.
 */
#include <climits>
#include <iostream>
using namespace std;

int main() {
    int fib[2] = {1, 1};
    int n = 0, i, temp;

    cout << "Upisi za koliko brojeva fibonnacijevog niza zelis izracun: ";
    cin >> n;
    // An n of 0 or 1 still prints the first one or two numbers, while a larger n prints indices 0
    // to n-1; for example, 5 gives 1 1 2 3 5.
    switch (n) {
    case 0:
        cout << "0 fibonaccijev broj je " << fib[0] << endl;
        break;
    case 1:
        cout << "0 fibonaccijev broj je " << fib[0] << endl;
        cout << "1 fibonaccijev broj je " << fib[1] << endl;
        break;
    default:
        cout << "0 fibonaccijev broj je " << fib[0] << endl;
        cout << "1 fibonaccijev broj je " << fib[1] << endl;
        // stops early at the last number that fits in int
        for (i = 2; i < n && fib[0] <= INT_MAX - fib[1]; i++) {
            // temp holds the newer value so that it becomes fib[0]; for example, {2,3} becomes
            // {3,5}.
            temp = fib[1];
            fib[1] = fib[0] + fib[1];
            fib[0] = temp;
            cout << i << " fibonaccijev broj je " << fib[1] << endl;
        }
        break;
    }
    return 0;
}
