/* #include with quotes, angle brackets, macros and nesting. */
#include "local.h"
#include <lib.h>
#define HEADER "sub/deep.h"
#include HEADER
#define ANGLED <lib2.h>
#include ANGLED
#include "once.h"
#include "once.h"
#include "guarded.h"
#include "guarded.h"
int main_file = LOCAL + LIB + DEEP + LIB2 + ONCE + GUARDED;
