#include "sub.h"
int x;
