int a, b;
f()
{
	return a + 1;
}
