/* Large and odd-sized locals: a 150-byte array, char arrays of odd length
   that leave the stack pointer odd, locals past the frame register's reach. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
deep(n) int n;
{
	char odd[3];
	int big[75];
	char c;
	int after;
	int i, s;
	odd[0] = 1; odd[2] = 3; c = -2; after = 1000;
	for (i = 0; i < 75; i++) big[i] = i + n;
	s = 0;
	for (i = 0; i < 75; i++) s += big[i];
	return s + odd[0] + odd[2] + c + after;
}
oddsum(a, b) char a; int b;
{
	char x;
	char y[5];
	x = a;
	y[4] = b;
	return x + y[4];
}
main()
{
	char pad;
	int r;
	pad = 7;
	show(deep(0)); show(deep(10)); show(oddsum(-1, 300)); show(pad);
	r = deep(1) - deep(0); show(r);
	newline();
}
