main()
{
	int n;
	n = 0;
	while (n < 3) {
		int t;
		t = n;
		n = t + 1;
	}
	return n;
}
