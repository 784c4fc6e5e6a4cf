int a, b;
f()
{
	static n, m[3];
}
