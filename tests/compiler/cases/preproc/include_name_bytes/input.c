#include "déf.h"
int x;
