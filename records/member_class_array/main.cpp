/*
 * Stores five people's name, surname and year in objects whose fields are private and reachable
 * only through set and get methods; ucitaj_clanove fills the caller's array through the setters,
 * and main prints through the getters.
 */
#include <iostream>
#include <string>
using namespace std;

class klasa {
  public:
    void setime(string ime_);
    // The getters return strings by value, so callers get copies and cannot change the fields.
    string getime();
    void setprezime(string prezime_);
    string getprezime();
    void setgodina(int godina_);
    int getgodina();

  private:
    string ime;
    string prezime;
    int godina = 0;
};

void klasa::setime(string ime_) {
    ime = ime_;
}
string klasa::getime() {
    return ime;
}
void klasa::setprezime(string prezime_) {
    prezime = prezime_;
}
string klasa::getprezime() {
    return prezime;
}
void klasa::setgodina(int godina_) {
    godina = godina_;
}
int klasa::getgodina() {
    return godina;
}

typedef klasa kl;

void ucitaj_clanove(kl* kla);

int main() {
    int i;
    kl kla[5];

    ucitaj_clanove(kla);
    for (i = 0; i < 5; i++) {
        cout << kla[i].getime() << " " << kla[i].getprezime() << " " << kla[i].getgodina() << endl;
    }
    return 0;
}

// Writes exactly five objects, so kla must hold at least five.
void ucitaj_clanove(kl* kla) {
    int i;
    string ime, prezime;
    int godina = 0; // a year never read prints 0

    cout << "Upisujte u obliku ime prezime godina." << endl;
    for (i = 0; i < 5; i++) {
        cin >> ime >> prezime >> godina;
        // Each field is set through its setter because the members are private.
        kla[i].setime(ime);
        kla[i].setprezime(prezime);
        kla[i].setgodina(godina);
    }
}
