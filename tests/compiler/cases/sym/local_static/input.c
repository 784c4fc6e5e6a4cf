f()
{
	static char buf[10];
	static n;
	int k;
	n; buf; k;
}
