main()
{
	int a;
	a = 4;
	{
		int b;
		b = 1;
		a = a + b;
	}
}
