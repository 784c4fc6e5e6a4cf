f(k) int k;
{
	int a;
	a = k;
	{
		int b;
		b = a + 1;
		return b;
	}
}
main()
{
	return f(2);
}
