int a, b;
f()
{
	int v[4];
	v[1] = 2;
}
