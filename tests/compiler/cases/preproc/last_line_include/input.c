int a;
#include "inc.h"