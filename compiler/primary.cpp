#include "primary.h"

int primary(lvrec *) { return 0; }
int constant(int *) { return 0; }
int number(int *) { return 0; }
int pstr(int *) { return 0; }
int qstr(int *) { return 0; }
int spechar() { return 0; }
void callfunction(char *) {}
