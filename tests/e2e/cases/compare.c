/* Signed comparisons of ints; unsigned ones when a pointer takes part. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
main()
{
	int a, b;
	char *p, *q;
	a = -1; b = 1;
	show(a < b); show(a <= b); show(a > b); show(a >= b); show(a == b); show(a != b);
	newline();
	a = -32768; b = 32767;
	show(a < b); show(b > a); show(a <= a); show(a >= a); show(b < a); show(a == a);
	newline();
	p = 65535; q = 1;
	show(p < q); show(p <= q); show(p > q); show(p >= q); show(p == q); show(p != q);
	newline();
	p = 32768; q = 32767;
	show(p > q); show(q < p); show(p >= p); show(q <= q); show(p <= q);
	newline();
	p = 100; show(p > 50); show(p < 200);
	p = -2; show(p > 5); show(p < 5);
	newline();
}
