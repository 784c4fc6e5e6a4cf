int a;
char *q;
f()
{
	a = '\b';
}
