/* Assembly in #asm blocks (a whole routine) and asm("...") statements. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
#asm
; triple(n): 3 * n, called like a C function
triple:
	pop	bc
	pop	hl
	push	hl
	push	bc
	ld	d,h
	ld	e,l
	add	hl,hl
	add	hl,de
	ret
#endasm
seven() { asm("\tld\thl,7\n"); }
twice5()
{
	asm("\tld\thl,5\n" "\tadd\thl,hl\n");
}
main()
{
	int x;
	show(triple(14)); show(triple(-5)); show(seven()); show(twice5());
	x = 0;
#asm
	ld	hl,1234
#endasm
	show(seven() + triple(1));
	newline();
}
