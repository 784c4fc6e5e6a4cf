/* Macros, conditional compilation with the predefined names, sizeof. */
#include "calc.h"
#define N 10
#define TWICE N*2
#define MSG "macro text"
int arr[N];
char carr[7];
show(v) int v; { printd(v); putchar(' '); }
main()
{
	short s;
	char c;
	s = TWICE; show(s);
#ifdef Z80
	show(1);
#else
	show(0);
#endif
#ifndef brennc
	show(2);
#else
	show(3);
#endif
#ifdef NOT_DEFINED
	show(4);
#endif
	show(sizeof(arr)); show(sizeof(carr)); show(sizeof(int)); show(sizeof(char));
	show(sizeof(s)); show(sizeof(c));
	print(MSG);
	newline();
}
