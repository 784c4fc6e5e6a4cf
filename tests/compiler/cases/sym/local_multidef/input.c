f(a)
int a;
{
	int a;
	char b, b;
}
