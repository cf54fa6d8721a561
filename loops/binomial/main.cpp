#include <cmath>
#include <iostream>
using namespace std;

int main() {
    // a number that is never read stays -1 and is rejected as a wrong pair
    int m = -1, n = -1;
    long long i; // 64-bit, so that i can step past the largest int
    double m_fakt, n_fakt, m_n_fakt;

    m_fakt = 1;
    n_fakt = 1;
    m_n_fakt = 1;
    cout << "Upisi m i n od 'm povrh n': ";
    cin >> m >> n;
    if (m < 0 || n < 0 || m < n) {
        cout << "Brojevi nisu dobro upisani. Izlaz" << endl;
        return 0;
    }
    // a factorial that has become infinite stays infinite, so its loop can stop
    for (i = 1; i <= m && !isinf(m_fakt); i++) {
        m_fakt = i * m_fakt;
    }
    for (i = 1; i <= n && !isinf(n_fakt); i++) {
        n_fakt = i * n_fakt;
    }
    for (i = 1; i <= m - n && !isinf(m_n_fakt); i++) {
        m_n_fakt = i * m_n_fakt;
    }
    cout << m << " povrh " << n << " iznosi " << m_fakt / n_fakt / m_n_fakt << endl;
    return 0;
}
