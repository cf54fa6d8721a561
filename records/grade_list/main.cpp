#include <iostream>
#include <list>
#include <string>
using namespace std;

int main() {
    struct student_grade {
        string first_name;
        string last_name;
        float grade = 0;
    };
    typedef student_grade sg;

    list<sg> mylist;
    list<sg>::iterator it;
    sg clan;

    cout << "Upisujte u obliku ime prezime ocjena. Zavrsetak ako je ocjena 0." << endl;
    cin >> clan.first_name >> clan.last_name >> clan.grade;
    mylist.push_back(clan);
    // a failed read, or the end of input, ends the list like the grade 0
    while (cin && clan.grade != 0) {
        cin >> clan.first_name >> clan.last_name >> clan.grade;
        mylist.push_back(clan);
    }
    mylist.pop_back(); // the ending record

    for (it = mylist.begin(); it != mylist.end(); ++it) {
        cout << it->first_name << " " << it->last_name << " " << it->grade << endl;
    }
    return 0;
}
