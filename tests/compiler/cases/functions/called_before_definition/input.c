main()
{
	g();
}
g()
{
}
