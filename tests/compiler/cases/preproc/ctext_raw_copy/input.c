int a; /* first
   second */ int b;

#define N 4
#ifdef NOPE
int skipped;
#endif
char s[N];
#asm
 nop
#endasm
#include "inc.h"
int c; /*$-C*/
int d;
