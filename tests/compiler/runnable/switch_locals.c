/* expect: 2600 */
/* A switch whose body declares locals, at its head and in a nested block:
   the dispatch reaches every case with the stack its code expects. */
g(x) int x;
{
	int r;
	r = 0;
	switch (x) {
		int q;
	case 1:
		q = 10;
		r = q;
		break;
	case 2:
		{
			int w;
			w = 5;
	case 3:
			w = 7;
			r = w;
		}
		break;
	default:
		q = 1;
		r = q;
	}
	return r;
}
main()
{
	int i, s;
	s = 0;
	for (i = 0; i < 500; i++)
		s = s + g(i % 5);
	return s;
}
