f(a,
  b)
	int a;
	int b;
{
	return b;
}
