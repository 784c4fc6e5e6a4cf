/* Pointers and arrays of int and char: indexing, scaling, differences,
   address-of, pointers as parameters. */
#include "calc.h"
int ia[5];
char ca[6];
int *gp;
show(v) int v; { printd(v); putchar(' '); }
sum(p, n) int *p; int n; { int s; s = 0; while (n--) s += *p++; return s; }
fill(s, c, n) char *s; char c; int n; { while (n-- > 0) *s++ = c; }
main()
{
	int *ip, *iq;
	char *cp;
	int i;
	int la[4];
	for (i = 0; i < 5; i++) { ia[i] = i * 100; ca[i] = 'a' + i; }
	ca[5] = 0;
	show(sum(ia, 5));
	ip = ia; ip = ip + 2; show(*ip);
	iq = &ia[4]; show(iq - ip); show(ip - iq);
	show(*(ip + 1)); ip++; show(*ip); ip--; show(*ip); show(*--ip); show(*ip++); show(*ip);
	newline();
	cp = ca; cp += 3; show(*cp); show(cp - ca); show(cp[-1]); show(*(cp + 1));
	print(ca); putchar(' ');
	fill(ca + 1, 'z', 2); print(ca); putchar(' ');
	show(sizeof(ia)); show(sizeof(ca));
	newline();
	la[0] = 1; la[3] = 4; ip = la; show(ip[3]); ip[1] = 7; show(la[1]);
	ip = &i; *ip = 55; show(i);
	gp = &ia[1]; *gp = -9; show(ia[1]); gp[2] = 33; show(ia[3]);
	i = 2; show(ia[i + 1]); show(*ia); show(&ia[3] - &ia[0]);
	cp = 0; cp++; show(cp); ip = 0; ip++; show(ip); ip += 3; show(ip);
	newline();
}
