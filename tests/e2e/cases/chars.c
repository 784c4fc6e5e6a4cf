/* char values are sign-extended when read; stores keep the low byte. */
#include "calc.h"
char gc;
char garr[4];
show(v) int v; { printd(v); putchar(' '); }
take(c) char c; { return c; }
mix(a, c, b) int a; char c; int b; { return a + c + b; }
main()
{
	char c;
	char s[3];
	int i;
	c = 200; show(c);
	c = 127; c++; show(c);
	gc = 255; show(gc); gc = 65; show(gc);
	i = 300; c = i; show(c);
	garr[0] = 128; show(garr[0]); garr[3] = 127; show(garr[3]);
	s[1] = -1; show(s[1]);
	newline();
	show(take(200)); show(take(72)); show(mix(1000, 255, 1)); show(mix(1, 128, 1));
	newline();
	i = 'A' + 1; show(i);
	c = 'z'; show(c - 'a');
	show('\n'); show('\\'); show('\'');
	newline();
}
