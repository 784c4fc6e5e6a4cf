sw(v) int v;
{
	int r;
	r = 0;
	switch (v) {
	case 1: r = 10;
	default: { int t; t = 2; r = r + t; }
	}
	return r;
}
main()
{
	return sw(1) * 10 + sw(3);
}
