int a;
char *q;
f()
{
	a = 65535;
}
