int a, b;
int g[3];
char *q;
f()
{
	if a) b = 1;
}
