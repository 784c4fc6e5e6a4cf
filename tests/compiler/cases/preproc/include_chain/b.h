int b1;
#include "c.h"
int b2;