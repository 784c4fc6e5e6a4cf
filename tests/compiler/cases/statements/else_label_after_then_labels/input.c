int a, b;
f()
{
	if (a) { if (b) a = 2; } else b = 3;
}
