/* expect: 1 */
/* sizeof of parameters and auto locals gives their size in bytes. */
f(a, c, p, s) int a; char c; int *p; char s[];
{
	int x, v[3];
	char d, t[5];
	int *q;
	if (sizeof(a) != 2) return 10;
	if (sizeof(c) != 2) return 11;
	if (sizeof(p) != 2) return 12;
	if (sizeof(s) != 2) return 13;
	if (sizeof(x) != 2) return 14;
	if (sizeof(v) != 6) return 15;
	if (sizeof(d) != 1) return 16;
	if (sizeof(t) != 5) return 17;
	if (sizeof(q) != 2) return 18;
	return 1;
}
main()
{
	return f(1, 2, 0, 0);
}
