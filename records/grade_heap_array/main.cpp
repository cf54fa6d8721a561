/*
 * Asks for a record count, allocates that many student records on the heap and reads each one,
 * then prints them three ways: by index, by pointer offset, and by advancing the array pointer
 * itself.
 */
#include <iostream>
#include <new>
#include <string>
using namespace std;

int main() {
    struct student_grade {
        string first_name;
        string last_name;
        float grade = 0; // a grade never read prints 0
    };
    typedef student_grade sg;

    sg* classs = nullptr;
    int i, br_elem = 0;

    cout << "Koliko studenata cete upisati?" << endl;
    // a count that is not a number, or is negative, means no records
    if (!(cin >> br_elem) || br_elem < 0) {
        br_elem = 0;
    }
    // The trailing () value-initializes each record, and nothrow makes a failed allocation return
    // nullptr instead of throwing.
    classs = new (nothrow) sg[br_elem]();
    if (classs == nullptr) {
        br_elem = 0; // the memory could not be had: no records
    }

    for (i = 0; i < br_elem; i++) {
        cout << "Upisi ime, prezime studenta i njegovu prosjecnu ocjenu. Upisi 0 0 0 za izlaz.\n"
                "(Ime Prezime ##.#): "
             << endl;
        cin >> classs[i].first_name >> classs[i].last_name >> classs[i].grade;
    }

    cout << "Studenti i ocjene su:" << endl;
    for (i = 0; i < br_elem; i++) {
        cout << classs[i].first_name << " " << classs[i].last_name << " " << classs[i].grade
             << endl;
    }
    cout << "Studenti i ocjene su - 2 nacin:" << endl;
    for (i = 0; i < br_elem; i++) {
        cout << (classs + i)->first_name << " " << (classs + i)->last_name << " "
             << (classs + i)->grade << endl;
    }
    cout << "Studenti i ocjene su - 3 nacin:" << endl;
    for (i = 0; i < br_elem; i++) {
        cout << classs->first_name << " " << classs->last_name << " " << classs->grade << endl;
        // classs moves forward on each pass, so after this loop it points br_elem records past the
        // start.
        classs++;
    }
    // Stepping back br_elem records restores the exact address that new returned, which delete[]
    // needs.
    delete[](classs - br_elem);
    return 0;
}
