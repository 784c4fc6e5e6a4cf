#include "while.h"

void addwhile(int *) {}
void delwhile() {}
int *readwhile() { return nullptr; }
int *findwhile() { return nullptr; }
int *readswitch() { return nullptr; }
void addcase(int) {}
