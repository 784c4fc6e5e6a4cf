#define LIB 2
int from_lib;
#include "lib-helper.h"
