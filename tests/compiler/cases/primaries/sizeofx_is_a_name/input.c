int a;
char *q;
f()
{
	a = sizeofx(1);
}
