f(a, b) int b; char a;
{
	return a;
}
