/* expect: 0 */
/* Loops of every shape the optimizer turns so that a round runs one jump:
   tests with signed, pointer and char comparisons (skips counted from $),
   continue and break, loops one inside another, a loop right after another,
   a loop that ends the function, an empty body, and loops whose test calls
   a function. */
char buf[40];
int calls;

lim(n) int n; { calls++; return n; }

signedloop(n) int n;
{
	int i, s;
	s = 0;
	for (i = -n; i < n; i++)
		s = s + i * i;
	return s;
}

pointerloop(n) int n;
{
	char *p;
	int s;
	s = 0;
	for (p = buf; p < buf + n; p++)
		*p = n;
	for (p = buf; p < buf + n; p++)
		s = s + *p;
	return s;
}

charloop()
{
	char c;
	int s;
	s = 0;
	c = -100;
	while (c < 100) {
		s = s + c;
		c = c + 7;
	}
	return s;
}

withcontinue(n) int n;
{
	int i, s;
	i = 0;
	s = 0;
	while (i < n) {
		i++;
		if (i & 1)
			continue;
		if (i > 40)
			break;
		s = s + i;
	}
	return s + i;
}

nested(n) int n;
{
	int i, j, s;
	s = 0;
	for (i = 0; i < n; i++)
		for (j = i; j < n; j++)
			s = s + i * j;
	for (i = 0; i < n; i++)
		s = s - i;
	return s;
}

emptybody(n) int n;
{
	int i;
	i = 0;
	while (i++ < n)
		;
	return i;
}

callintest(n) int n;
{
	int i, s;
	s = 0;
	for (i = 0; i < lim(n); i++)
		s = s + i;
	return s + calls;
}

strcopy(d, s) char *d, *s;
{
	char *p;
	p = d;
	while (*d++ = *s++)
		;
	return d - p;
}

ending(n) int n;
{
	while (n > 3)
		n = n - 3;
}

main()
{
	int r;
	r = 0;
	if (signedloop(5) != 85) r = r | 1;
	if (pointerloop(10) != 100) r = r | 2;
	if (charloop() != -58) r = r | 4;
	if (withcontinue(50) != 462) r = r | 8;
	if (nested(6) != 125) r = r | 16;
	if (emptybody(9) != 10) r = r | 32;
	if (callintest(4) != 11) r = r | 64;
	if (strcopy(buf, "a loop") != 7) r = r | 128;
	ending(10);
	return r;
}
