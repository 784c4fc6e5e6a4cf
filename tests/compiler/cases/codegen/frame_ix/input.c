f(a, b)
char a;
int b;
{
	int i;
	i = a + b;
	return i;
}
