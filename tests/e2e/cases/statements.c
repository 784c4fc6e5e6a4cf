/* Every statement: if/else chains, while, do, for (with parts left out),
   blocks, the empty statement, expression lists, return. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
sign(n) int n;
{
	if (n < 0) return -1;
	else if (n == 0) return 0;
	else return 1;
}
main()
{
	int i, j, n;
	show(sign(-5)); show(sign(0)); show(sign(9));
	i = 0; while (i < 5) i++; show(i);
	i = 10; while (i < 5) i++; show(i);
	i = 10; do i++; while (i < 5); show(i);
	i = 0; do { i += 3; } while (i < 10); show(i);
	n = 0; for (i = 0; i < 10; i++) n += i; show(n);
	n = 0; for (i = 0, j = 10; i < j; i++, j--) n++; show(n);
	i = 0; for (;;) { if (++i == 7) break; } show(i);
	i = 0; for (; i < 3;) i++; show(i);
	newline();
	;
	{ { n = 42; } }
	show(n);
	if (n) ; else show(-1);
	if (!n) show(-2);
	i = 1, j = 2, n = i + j; show(n);
	n = 0;
	if (n == 0) { if (i == 1) show(11); else show(12); } else show(13);
	if (n == 1) show(21); else if (n == 2) show(22); else show(23);
	n = 5; while (n) n--; show(n);
	newline();
}
