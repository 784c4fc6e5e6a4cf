int a;
char *q;
f()
{
	q = "abcdefghijklmnopqr";
}
