int a, b;
f()
{
	{
		int x;
		x = 1;
	}
	a = 2;
}
