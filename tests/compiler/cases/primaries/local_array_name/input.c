int a;
char *q;
f()
{
	int v[3];
	q = v;
}
