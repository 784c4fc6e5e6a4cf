int a, b;
int *p, *r;
char c, *q;
int g[5];
char s[5];
f()
{
	a = a ? 1 : b ? 2 : 3;
}
