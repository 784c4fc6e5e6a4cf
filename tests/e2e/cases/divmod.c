/* Division truncates toward zero, the remainder has the dividend's sign;
   x / 0 is 0 and x % 0 is x. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
main()
{
	int a, b, x, y, bad;
	show(7 / 2); show(-7 / 2); show(7 / -2); show(-7 / -2);
	newline();
	show(7 % 2); show(-7 % 2); show(7 % -2); show(-7 % -2);
	newline();
	a = -32768; show(a / -1); show(a % -1); show(a / 2); show(a % 10); show(32767 / 10); show(32767 % 10);
	newline();
	a = 0; show(17 / a); show(17 % a); show(-5 / a); show(-5 % a);
	newline();
	a = 30000; b = 7; show(a / b); show(a % b); a = -30000; show(a / b); show(a % b);
	newline();
	bad = 0;
	for (x = -300; x <= 300; x += 37)
		for (y = -20; y <= 20; y += 3)
			if (y != 0 && x / y * y + x % y != x) bad++;
	show(bad);
	newline();
}
