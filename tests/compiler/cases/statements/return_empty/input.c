int a, b;
f()
{
	return;
}
