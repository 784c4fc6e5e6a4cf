int a;
char *q;
f()
{
	a = 1234;
}
