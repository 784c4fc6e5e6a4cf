/* expect: 0 */
/* Leaf functions whose busiest word after the one in BC can live in DE:
   counters, arguments read on entry, pointers stepped through arrays, a
   word tested byte by byte and bit by bit, and words that are dead while
   DE holds something else. */
char flags[300];
int words[16];

sieve(n) int n;
{
	int i, k, count;
	for (i = 0; i < n; i++)
		flags[i] = 1;
	count = 0;
	for (i = 2; i < n; i++)
		if (flags[i]) {
			count++;
			for (k = i + i; k < n; k = k + i)
				flags[k] = 0;
		}
	return count;
}

crc(p, n) char *p; int n;
{
	int c, i;
	c = -1;
	while (n--) {
		c = c ^ (*p++ << 8);
		for (i = 0; i < 8; i++)
			if (c & 0x8000)
				c = (c << 1) ^ 0x1021;
			else
				c = c << 1;
	}
	return c;
}

sumdown(n) int n;
{
	int s, t;
	s = 0;
	t = 0;
	while (n > 0) {
		s = s + n;
		t = t ^ s;
		n--;
	}
	return s + t;
}

bytes(x) int x;
{
	int y, r;
	r = 0;
	for (y = x; y != 0 && y != -1; y = y >> 1)
		if (y & 0x4000)
			r = r + (y & 255);
		else
			r = r - (y >> 8 & 255);
	return r;
}

span(p, n) int *p; int n;
{
	int *q, s;
	s = 0;
	for (q = p; q < p + n; q++)
		s = s + *q * 3;
	return s;
}

chars(s) char *s;
{
	char *t;
	int h;
	h = 7;
	t = s;
	while (*t) {
		h = (h << 1) + *t;
		t++;
	}
	return h + (t - s);
}

check(got, want, bit) int got, want, bit;
{
	if (got != want)
		return bit;
	return 0;
}

main()
{
	int bad, i;
	bad = 0;
	for (i = 0; i < 16; i++)
		words[i] = i * i - 20;
	bad = bad | check(sieve(300), 62, 1);
	bad = bad | check(crc(flags, 200), -19564, 2);
	bad = bad | check(sumdown(50), 1852, 4);
	bad = bad | check(bytes(0x5A3C), -26, 8);
	bad = bad | check(bytes(-1234), 2136, 16);
	bad = bad | check(span(words, 16), 2760, 32);
	bad = bad | check(chars("a word in DE"), -18855, 64);
	return bad;
}
