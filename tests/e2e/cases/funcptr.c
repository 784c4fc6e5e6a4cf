/* Calls through a function pointer: a function's address, taken in
   assembly, held in a local, a parameter and a global array. */
#include "calc.h"
int ops[3];
show(v) int v; { printd(v); putchar(' '); }
add(a, b) int a, b; { return a + b; }
mul(a, b) int a, b; { return a * b; }
neg1(a) int a; { return -a; }
addrof_add() { asm("\tld\thl,add\n"); }
addrof_mul() { asm("\tld\thl,mul\n"); }
addrof_neg() { asm("\tld\thl,neg1\n"); }
apply(f, x, y) int f, x, y; { return f(x, y); }
main()
{
	int f, i;
	f = addrof_add();
	show(f(3, 4));
	ops[0] = addrof_add(); ops[1] = addrof_mul(); ops[2] = addrof_neg();
	f = ops[1]; show(f(5, 6));
	show(apply(addrof_mul(), 7, 8)); show(apply(ops[0], -1, -2));
	f = ops[2]; show(f(f(9)));
	for (i = 0; i < 2; i++) { f = ops[i]; show(f(10, i + 2)); }
	newline();
}
