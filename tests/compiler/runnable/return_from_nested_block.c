/* expect: 2 */
f(k) int k;
{
	int a;
	a = k;
	if (a) {
		char b[3];
		b[0] = 2;
		return b[0];
	}
	return a;
}
main()
{
	return f(1) + f(0);
}
