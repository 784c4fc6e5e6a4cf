int c1;
#include "d.h"
int c2;
