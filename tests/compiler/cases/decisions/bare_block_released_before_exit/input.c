main()
{
	int a;
	a = 4;
	if (a) return a;
	{
		int b;
		b = 1;
	}
}
