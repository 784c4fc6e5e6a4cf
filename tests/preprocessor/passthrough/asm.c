/* #asm blocks are copied line for line: no macros, no includes, no
   comments removed, apostrophes and lone quotes allowed. */
#define N 10
#define ld nothing
int f()
{
#asm
	ld	a,N	; don't expand N: it's assembly
	ld	hl,"	; a lone quote /* not a comment
  #include "nothing.h"
#ifdef N
	ld	b,'\
#endasm
	return N;
}
  #  asm  trailing text is dropped
	ld	c,N
  # endasm
#if 0
#asm
#endif "
#endasm
#endif
int g = N;
