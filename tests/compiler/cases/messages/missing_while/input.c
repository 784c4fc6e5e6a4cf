int a, b;
int g[3];
char *q;
f()
{
	do a = 1;
	a = 2;
}
