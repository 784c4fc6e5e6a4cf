f()
{
	char c;
	int i;
	char s[5];
	int *p, a[4];
	char e[];
	c; i; s; p; a; e;
}
