/* Local statics keep their value between calls, each its own; globals
   start at zero. */
#include "calc.h"
int g;
char gc;
show(v) int v; { printd(v); putchar(' '); }
counter() { static int n; n++; return n; }
tens() { static int n; n += 10; return n; }
chars() { static char c; static int k; c += 100; k++; return c + k; }
main()
{
	show(g); show(gc);
	show(counter()); show(counter()); show(tens()); show(counter()); show(tens());
	show(chars()); show(chars()); show(chars());
	newline();
}
