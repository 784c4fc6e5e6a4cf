int a;
char *q;
f()
{
	int a;
	a = 1;
}
