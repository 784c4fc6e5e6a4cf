/* switch with and without default, nested, falling through, negative and
   char cases, and inside loops with break and continue. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
classify(n) int n;
{
	switch (n) {
	case 1: return 10;
	case 2:
	case 3: return 23;
	case -5: return -50;
	case 32767: return 1;
	case -32768: return -1;
	default: return 0;
	}
}
nodef(n) int n;
{
	int r;
	r = 7;
	switch (n) { case 1: r = 11; break; case 2: r = 22; }
	return r;
}
nested(a, b) int a, b;
{
	switch (a) {
	case 1:
		switch (b) { case 1: return 11; case 2: return 12; }
		return 10;
	case 2:
		switch (b) { case 1: return 21; default: return 29; }
	}
	return 0;
}
fall(n) int n;
{
	int r;
	r = 0;
	switch (n) { case 1: r += 1; case 2: r += 2; case 3: r += 4; break; case 4: r += 8; }
	return r;
}
letter(c) char c;
{
	switch (c) {
	case 'a': return 1;
	case 'b': return 2;
	case '\n': return 3;
	}
	return 0;
}
empty(n) int n; { switch (n) { } return n; }
onlydef(n) int n; { switch (n) { default: n = n * 2; } return n; }
main()
{
	int i;
	show(classify(1)); show(classify(2)); show(classify(3)); show(classify(-5)); show(classify(99));
	show(classify(32767)); show(classify(-32768)); show(classify(0));
	newline();
	show(nodef(1)); show(nodef(2)); show(nodef(3));
	show(nested(1, 1)); show(nested(1, 2)); show(nested(1, 3)); show(nested(2, 1)); show(nested(2, 5));
	show(nested(3, 1));
	newline();
	show(fall(1)); show(fall(2)); show(fall(3)); show(fall(4)); show(fall(5));
	show(letter('a')); show(letter('b')); show(letter('\n')); show(letter('c'));
	show(empty(4)); show(onlydef(4));
	newline();
	for (i = 0; i < 6; i++) {
		switch (i) {
		case 2: continue;
		case 4: break;
		default: show(i);
		}
		if (i == 4) show(40);
	}
	newline();
}
