int a, b;
f()
{
	do a = a + 1; while (a < 10);
}
