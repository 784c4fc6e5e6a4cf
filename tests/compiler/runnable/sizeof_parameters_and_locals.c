/* expect: 18 */
f(a, c) int a; char c;
{
	int x, v[3];
	char d, s[5];
	return sizeof(a) + sizeof(c) + sizeof(x) + sizeof(v) + sizeof(d) + sizeof(s);
}
main()
{
	return f(1, 2);
}
