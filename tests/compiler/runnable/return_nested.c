/* expect: 450 */
/* return from inside blocks that declared locals leaves the function with
   the stack released exactly; called many times. */
f(k) int k;
{
	int a;
	a = k;
	if (a > 1) {
		char b[3];
		b[0] = 1;
		if (a > 2) {
			int c;
			c = 2;
			return c + b[0];
		}
		return b[0];
	}
	{
		int d;
		d = 0;
	}
	return a;
}
main()
{
	int i, s;
	s = 0;
	for (i = 0; i < 300; i++)
		s = s + f(i % 4);
	return s + 75;
}
