int a, b;
int g[3];
char *q;
f()
{
	h(1;
}
