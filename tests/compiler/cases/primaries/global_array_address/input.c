int a;
char *q;
char m[3];
f()
{
	q = m;
}
