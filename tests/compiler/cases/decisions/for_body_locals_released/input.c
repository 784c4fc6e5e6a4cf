main()
{
	int n;
	for (n = 0; n < 3; n++) {
		char t;
		t = 1;
	}
	return n;
}
