int a, b;
f()
{
	if (a) { int x; x = 1; } else { char c; c = 2; }
}
