int a, b;
int g[3];
char *q;
f()
{
	a = 1
	b = 2;
}
