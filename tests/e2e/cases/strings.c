/* String literals, escapes, and string functions written in C. */
#include "calc.h"
char buf[20];
show(v) int v; { printd(v); putchar(' '); }
strlen(s) char *s; { int n; n = 0; while (*s++) n++; return n; }
strcpy(d, s) char *d, *s; { while (*d++ = *s++) ; }
strcmp(a, b) char *a, *b;
{
	while (*a == *b) {
		if (*a == 0) return 0;
		a++; b++;
	}
	return *a - *b;
}
reverse(s) char *s;
{
	char *e, t;
	e = s + strlen(s) - 1;
	while (s < e) { t = *s; *s++ = *e; *e-- = t; }
}
main()
{
	char *s;
	s = "hello";
	show(strlen(s)); show(strlen("")); show(s[1]); show(*(s + 4)); show(s[5]);
	newline();
	strcpy(buf, "abc"); print(buf); putchar(' '); reverse(buf); print(buf); putchar(' ');
	strcpy(buf, "level"); reverse(buf); print(buf);
	newline();
	show(strcmp("abc", "abc")); show(strcmp("abc", "abd") < 0); show(strcmp("b", "a") > 0);
	newline();
	print("q\"b\\s\'e");
	puts(" end");
	puts("two\nlines");
	print("x"); print(""); puts("");
}
