/* Many arguments, of both types, arrive in order. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
many(a, b, c, d, e, f, g, h, i, j) int a, b, c, d, e, f, g, h, i, j;
{
	show(a); show(b); show(c); show(d); show(e); show(f); show(g); show(h); show(i); show(j);
	return a * 1 + b * 2 + c * 3 + d * 4 + e * 5 + f * 6 + g * 7 + h * 8 + i * 9 + j * 10;
}
mixed(a, b, c, d, e, f) char a; int b; char c; int *d; char *e; int f;
{
	show(a); show(b); show(c); show(*d); show(*e); show(f);
	return 0;
}
main()
{
	int x;
	x = 77;
	show(many(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
	newline();
	mixed(-1, 1000, 200, &x, "Q", -7);
	newline();
	show(many(10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
	newline();
}
