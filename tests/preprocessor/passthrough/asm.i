int f()
{
#asm
	ld	a,N	; don't expand N: it's assembly
	ld	hl,"	; a lone quote /* not a comment
  #include "nothing.h"
#ifdef N
	ld	b,'\
#endasm
return 10;
}
#asm
	ld	c,N
#endasm
int g = 10;
