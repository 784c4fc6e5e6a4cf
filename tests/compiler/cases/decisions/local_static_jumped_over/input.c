count()
{
	static int n;
	n = n + 1;
	return n;
}
main()
{
	count();
	return count();
}
