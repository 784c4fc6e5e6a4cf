int a, b;
f()
{
	static int n;
	n = 1;
}
