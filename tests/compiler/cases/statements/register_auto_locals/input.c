int a, b;
f()
{
	register int r;
	auto char c;
	register q;
}
