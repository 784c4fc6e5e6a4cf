int a, b;
f()
{
	for (; ; a = 1) continue;
}
