extern int z; // defined in main.cpp

void func2() {
    z++;
}
