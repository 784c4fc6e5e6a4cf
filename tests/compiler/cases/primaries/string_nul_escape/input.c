int a;
char *q;
f()
{
	q = "a\0b";
}
