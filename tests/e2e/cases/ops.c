/* Every arithmetic and bitwise operator, with 16-bit wrap-around. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
main()
{
	int a, b, x;
	a = 32767; b = -32768;
	show(a + 1); show(b - 1); show(300 * 300); show(-7 * 9); show(a * 2);
	newline();
	show(1000 + 24); show(5 - 12); show(0x5555 | 0x0AAA); show(0x5555 ^ 0xFFFF); show(0x1234 & 0xFF0);
	newline();
	show(-a); show(-b); show(~0); show(~a); show(!0); show(!5); show(!b);
	newline();
	x = 5;
	show(x++); show(x); show(++x); show(x--); show(--x); show(x);
	newline();
	x = 10; x += 5; show(x); x -= 20; show(x); x *= -3; show(x); x /= 4; show(x); x %= 3; show(x);
	newline();
	x = 0xF0; x &= 0x3C; show(x); x |= 0x101; show(x); x ^= 0x111; show(x);
	x <<= 4; show(x); x >>= 2; show(x);
	newline();
	a = 32767; a++; show(a); a--; show(a); a = -32768; a--; show(a);
	newline();
	a = 181; b = 181; show(a * b); show(-a * b); show(255 * 257); show(-1 * -1);
	newline();
}
