/*
 * Asks one quiz question, lower-cases the reply and compares it with the stored lowercase answer,
 * counting correct replies in brojac.
 */
#include <cctype>
#include <iostream>
#include <string>
using namespace std;

int main() {
    string answers[] = {"zemlja"};
    string answers1[] = {"Zemlja"};
    string user_answer;
    int brojac = 0;
    int i;

    cout << "Kako se zove planet na kojem zivimo? ";
    cin >> user_answer;
    // lower case letter by letter, so any letter case is accepted
    for (i = 0; i < (int)user_answer.length(); i++) {
        // The cast to unsigned char keeps tolower's argument within its valid range for bytes
        // above 127.
        user_answer[i] = (char)tolower((unsigned char)user_answer[i]);
    }

    if (user_answer == answers[0]) {
        cout << "Odgovor je tocan!" << endl;
        brojac++;
    } else {
        // answers1 holds the capitalized form, which is used only for display.
        cout << "Odgovor nije tocan! Planet na kojem zivimo zove se " << answers1[0] << endl;
    }
    cout << "Ukupno ste tocno odgovorili na " << brojac << " pitanja." << endl;
    return 0;
}
