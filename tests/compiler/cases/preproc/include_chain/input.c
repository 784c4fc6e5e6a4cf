#include "a.h"
int m;
#include <sys.h>
#include "a.h" 
#include a.h
#include "missing.h"
#include "
int last;
