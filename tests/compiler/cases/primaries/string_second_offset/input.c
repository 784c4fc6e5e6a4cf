int a;
char *q;
f()
{
	q = "abcd";
	q = "cde";
}
