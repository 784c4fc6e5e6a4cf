main()
{
	int n;
	n = 0;
	do {
		int t;
		t = n;
		n = t + 1;
		continue;
	} while (n < 3);
	return n;
}
