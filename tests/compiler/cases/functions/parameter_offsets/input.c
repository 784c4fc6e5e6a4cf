f(a, b, c) char a; int *b; int c;
{
	return a + *b + c;
}
