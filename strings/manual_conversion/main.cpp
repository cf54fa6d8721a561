#include <iostream>
#include <string>
using namespace std;

int main() {
    int i = 0;
    int broj = 0;
    char pom[2];
    string br_string;
    // weight and sum in unsigned arithmetic, so no text can overflow them
    unsigned int power = 1;
    unsigned int zbroj = 0;

    pom[1] = '\0';
    cout << "Int u string: " << endl;
    cout << "upisi int broj: ";
    cin >> broj;
    // the last digit goes in front of the text built so far
    while (broj > 0) {
        pom[0] = (char)(48 + broj % 10);
        br_string = string(pom) + br_string;
        broj = broj / 10;
    }
    cout << "broj u string: " << br_string << endl;
    cout << endl;

    cout << "String u int: " << endl;
    cout << "upisi broj koji se sprema u string: ";
    cin >> br_string;
    // from the last character to the first; an empty text gives -1 and no step
    i = (int)br_string.length() - 1;
    while (i >= 0) {
        zbroj = zbroj + (unsigned int)(br_string[i] - 48) * power;
        power = power * 10;
        i--;
    }
    broj = (int)zbroj;
    cout << "string u broj: " << broj << endl;
    return 0;
}
