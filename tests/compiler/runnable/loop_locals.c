/* expect: 2552 */
/* Loop bodies that declare locals, left by continue, break and the jump
   back to the test: the stack must not grow on each turn. */
main()
{
	int n, s;
	s = 0;
	n = 0;
	while (n < 500) {
		int t;
		t = n;
		n++;
		if (t & 1) continue;
		s = s + 1;
	}
	n = 0;
	do {
		char c[3];
		c[0] = 2;
		n++;
		if (n == 400) break;
		s = s + c[0];
	} while (n < 1000);
	for (n = 0; n < 600; n++) {
		int u, v;
		u = 3;
		v = n;
		if (v > 500) continue;
		s = s + u;
	}
	return s + 1;
}
