#include <cstdio>

int g_num = 100;

// Its own num hides nothing of main's; g_num is the one global variable.
void moja_funkcija() {
    int num;
    num = 600;
    g_num = 0;
    printf("Unutar funkcije moja_funkcija, globalna varijabla g_num je %d.\nLokalna varijabla num "
           "is %d.\n\n",
           g_num, num);
}

int main() {
    int num;
    num = 20;
    printf("Unutar glavne funkcije main(), globalna varijabla g_num je %d.\nLokalna varijabla num "
           "is %d.\n\n",
           g_num, num);
    moja_funkcija();
    printf("Nakon zvanja funkcije moja_funkcija, unutar glavne funkcije main() globalna varijabla "
           "g_num je %d.\nLokalna varijabla num is %d.\n\n",
           g_num, num);
    return 0;
}
