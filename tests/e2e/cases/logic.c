/* && and || evaluate only what they need and give 0 or 1; ?: and !. */
#include "calc.h"
int calls;
show(v) int v; { printd(v); putchar(' '); }
t(v) int v; { calls++; return v; }
main()
{
	int a;
	calls = 0; show(t(0) && t(1)); show(calls);
	calls = 0; show(t(1) && t(2)); show(calls);
	calls = 0; show(t(1) || t(0)); show(calls);
	calls = 0; show(t(0) || t(0)); show(calls);
	calls = 0; show(t(0) || t(5) && t(0)); show(calls);
	newline();
	show(5 && 7); show(0 || -3); show(-32768 && 256); show(!!300);
	a = 3; show(a > 2 ? 100 : 200); show(a > 5 ? 100 : 200); show(a ? (a == 3 ? 33 : 34) : 35);
	calls = 0; a = 1 ? t(4) : t(5); show(a); show(calls);
	newline();
}
