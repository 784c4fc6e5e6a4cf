int a;
char *q;
f()
{
	a = '\q';
}
