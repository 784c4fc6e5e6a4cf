f(a) int a;
{
	int x;
	x = a;
}
