/*
 * Writes two ints read from input into example.bin as raw bytes, reads the whole file back into
 * one heap block, echoes the bytes unformatted, and rebuilds each 4-byte group into an int.
 * Opening with ios::ate puts the position at the end, so tellg gives the file size before seekg
 * goes back to the start.
 */
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <new>
using namespace std;

int main() {
    streampos size;
    int broj = 0;
    char* memblock;
    // the bytes are added up without sign, then read as a signed int
    uint32_t n = 0;
    uint32_t pow = 1;
    long long i, j;

    ofstream outfile("example.bin", ios::binary);
    if (outfile.is_open()) {
        cout << "Upisi prvi broj: ";
        cin >> broj;
        // The int goes out as its sizeof(broj) bytes in memory order, not as text.
        outfile.write(reinterpret_cast<char*>(&broj), sizeof(broj));
        cout << "Upisi drugi broj: ";
        cin >> broj;
        outfile.write(reinterpret_cast<char*>(&broj), sizeof(broj));
        outfile.close();
    } else {
        cout << "Datoteka nije uspjesno otvorena" << endl;
    }

    ifstream infile("example.bin", ios::binary | ios::ate);
    if (!infile.is_open()) {
        cout << "Datoteka nije uspjesno otvorena" << endl;
        return 0;
    }

    size = infile.tellg();
    infile.seekg(0, ios::beg);
    // a folder opens as well, but gives no byte at all
    if (size < 0 || (size > 0 && infile.peek() == EOF)) {
        cout << "Datoteka nije uspjesno otvorena" << endl;
        return 0;
    }
    memblock = new (nothrow) char[static_cast<size_t>(size)];
    if (memblock == nullptr) {
        cout << "Datoteka nije uspjesno otvorena" << endl;
        return 0;
    }
    infile.read(memblock, size);
    // a file that could not be read whole is not shown
    if (infile.gcount() != size) {
        delete[] memblock;
        cout << "Datoteka nije uspjesno otvorena" << endl;
        return 0;
    }
    infile.close();

    cout << "Cijeli sadrzaj datoteke je u memoriji" << endl;
    cout << "Ispis cijelog memorijskog bloka (neformatiran):" << endl;
    cout.write(memblock, size);
    cout << endl;

    cout << "Ispis brojeva:" << endl;
    // Only whole 4-byte groups are decoded; bytes left over after the last group are not shown.
    for (j = 0; j < size / 4; j++) {
        for (i = 4 * j; i <= 4 * j + 3; i++) {
            // Byte k of a group is weighted by 256 to the power k, the first byte lowest: bytes
            // 44, 1, 0, 0 give 44 + 256 = 300.
            n = n + static_cast<unsigned char>(memblock[i]) * pow;
            pow = pow << 8;
        }
        // The sum is taken modulo 2^32, so 4294967295 shows as -1.
        cout << static_cast<int32_t>(n) << endl;
        n = 0;
        pow = 1;
    }
    delete[] memblock;
    return 0;
}
