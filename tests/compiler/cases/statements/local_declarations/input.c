int a, b;
f()
{
	int x;
	char c;
	char s[5];
	x = 1;
	s[0] = c;
}
