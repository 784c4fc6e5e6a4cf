int a;
char *q;
f()
{
	char *lp;
	a = *lp;
}
