/* return from inside nested blocks, loops and switches that hold locals:
   the common exit releases them all. Called many times, a leak would run
   the stack into the program. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
find(n) int n;
{
	int i;
	for (i = 0; i < 200; i++) {
		int sq;
		sq = i * i;
		if (sq >= n) {
			int r;
			char big[40];
			r = i;
			while (1) { int w; w = r; return w; }
		}
	}
	return -1;
}
pick(n) int n;
{
	int a;
	a = 3;
	switch (n) {
	case 0: { int b; b = a * 2; return b; }
	case 1: { char c[5]; c[4] = 9; return c[4]; }
	}
	{
		int d;
		d = a + n;
		if (d > 10) { int e; e = d * 100; return e; }
		return d;
	}
}
main()
{
	int i, s;
	show(find(0)); show(find(50)); show(find(10000)); show(find(32767)); /* i * i wraps before it reaches 32767 */
	s = 0;
	for (i = 0; i < 400; i++) s += find(i) + pick(i & 15);
	show(s);
	show(pick(0)); show(pick(1)); show(pick(5)); show(pick(9));
	newline();
}
