int a, b;
f()
{
	if (a) b = 1; else b = 2;
}
