/* expect: 21 */
f(k) int k;
{
	{
		int b;
		b = k;
		if (b) return 1;
	}
	return 2;
}
main()
{
	return f(0) * 10 + f(5);
}
