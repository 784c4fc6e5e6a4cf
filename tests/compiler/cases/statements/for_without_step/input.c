int a, b;
f()
{
	for (; a; ) continue;
}
