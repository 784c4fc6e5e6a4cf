int a, b;
f()
{
	do { continue; } while (a);
}
