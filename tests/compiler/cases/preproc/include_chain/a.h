int a1;
#include "b.h"
int a2;
