int a;
char *q;
f()
{
	q = "x\ty\n\"\\";
}
