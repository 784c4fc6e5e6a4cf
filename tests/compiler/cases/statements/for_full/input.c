int a, b;
f()
{
	for (a = 0; a < b; a = a + 1) b = b - 1;
}
