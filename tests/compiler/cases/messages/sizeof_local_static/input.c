int a, b;
int g[3];
char *q;
f()
{
	static int s;
	a = sizeof(s);
}
