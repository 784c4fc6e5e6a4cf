#include "function.h"

#include "io.h"

void newfunc() { kill(); }
void getarg(int) {}
