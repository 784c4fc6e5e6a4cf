#define DEEP 3
#include "deeper.h"
