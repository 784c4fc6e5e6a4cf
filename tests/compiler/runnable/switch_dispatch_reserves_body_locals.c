/* expect: 5 */
main()
{
	int n, r;
	n = 1;
	switch (n) {
		int q;
	case 1:
		q = 5;
		r = q;
	}
	return r;
}
