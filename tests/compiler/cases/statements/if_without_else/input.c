int a, b;
f()
{
	if (a) b = 1;
}
