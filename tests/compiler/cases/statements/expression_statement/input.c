int a, b;
f()
{
	a;
}
