/* Shifts: arithmetic right shift, and counts of 16 or more (or negative,
   taken as unsigned) give what shifting one place at a time would. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
main()
{
	int a, b;
	a = 1; show(a << 0); show(a << 1); show(a << 15); show(a << 16); show(a << 17);
	newline();
	a = -32768; show(a >> 1); show(a >> 15); show(a >> 16); show(a >> 20);
	newline();
	a = 16384; show(a >> 14); show(a >> 15); show(a >> 16); show(a << 1); show(a << 2);
	newline();
	a = -1; show(a >> 3); show(a << 3); b = -1; show(5 << b); show(-5 >> b); show(5 >> b);
	newline();
	a = 0x1234; for (b = 0; b < 18; b += 4) show(a >> b);
	newline();
	a = -100; show(a >> 2); show(a << 2); b = 3; a <<= b; show(a); a >>= b; show(a);
	newline();
}
