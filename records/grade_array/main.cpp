/*
 * Reads up to ten records of name, surname and grade into a fixed array, stopping early on a first
 * name that begins with '0', then prints the records that were read.
 */
#include <iostream>
#include <string>
using namespace std;

int main() {
    struct student_grade {
        string first_name;
        string last_name;
        float grade = 0; // a grade never read prints 0
    };

    student_grade classs[10];
    int i, count = 0;
    float g = 0;
    string fn, ln;

    for (i = 0; i < 10; i++) {
        cout << "Upisi ime, prezime studenta i njegovu prosjecnu ocjenu. Upisi 0 0 0 za izlaz.\n"
                "(Ime Prezime ##.#): "
             << endl;
        cin >> fn >> ln >> g;
        // The check runs before anything is stored, so the ending line is not kept and count
        // equals the number of stored records.
        if (fn[0] == '0') {
            break;
        }
        classs[i].first_name = fn;
        classs[i].last_name = ln;
        classs[i].grade = g;
        count++;
    }

    cout << "Studenti i ocjene su:" << endl;
    for (i = 0; i < count; i++) {
        cout << classs[i].first_name << " " << classs[i].last_name << " " << classs[i].grade
             << endl;
    }
    return 0;
}
