int a, b;
int g[3];
char *q;
f()
{
	a = a ? b ? 1 : 2 : 3;
}
