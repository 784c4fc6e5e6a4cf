/* expect: 0 */
/* Locals and arguments the optimizer keeps in registers: counters and
   pointers across calls of other functions and of the run-time routines
   that change BC (multiply, divide, shifts), recursion, a switch, calls
   through an address, locals of inner blocks, a local whose address is
   taken, and a function written in assembly that uses BC itself. */
char text[24];
int table[8];

twice(x) int x; { return x + x; }

/* BC for HL: hand-written, keeps nothing. */
swapped(x) int x;
{
#asm
	pop	de
	pop	bc
	push	bc
	push	de
	ld	l,b
	ld	h,c
#endasm
}

sum(n) int n;
{
	int i, s;
	s = 0;
	for (i = 0; i < n; i++)
		s = s + i * 3 + i / 2 + (i << 2) + (s >> 3) + twice(i) % 7;
	return s;
}

fact(n) int n;
{
	if (n < 2)
		return 1;
	return n * fact(n - 1);
}

slen(s) char *s;
{
	char *p;
	p = s;
	while (*p)
		p++;
	return p - s;
}

fill(d, c, n) char *d; int c, n;
{
	while (n--)
		*d++ = c;
	*d = 0;
}

kind(c) int c;
{
	int k;
	k = 0;
	while (c > 0) {
		switch (c & 3) {
		case 0: k = k + 1; break;
		case 1: k = k + 10; break;
		default: k = k + 100;
		}
		c = c - 1;
	}
	return k;
}

/* A switch without a default, cases running on into the next. */
fall(n) int n;
{
	int i, t;
	t = 0;
	for (i = 0; i < n; i++) {
		switch (i % 5) {
		case 0: t = t + 1;
		case 1: t = t + i;
			break;
		case 3: t = t - 2;
		}
		t = t + i;
	}
	return t;
}

/* The busiest local lives in an inner block; the switch before the block
   must not keep it in its place, where the switch's table then lies. */
blockswitch(n) int n;
{
	int a;
	a = 0;
	switch (n & 3) {
	case 0: a++; break;
	case 1: a--; break;
	default: a = a + 7;
	}
	do {
		int b;
		for (b = 0; b < n; b++)
			a = a + b;
		n--;
	} while (n > 0);
	return a;
}

addrof_twice() { asm("\tld\thl,twice\n"); }
apply(f, x) int f, x; { int i, r; r = 0; for (i = 0; i < x; i++) r = r + f(i); return r; }

setp(p, v) int *p; int v; { *p = v; }

blocks(n) int n;
{
	int t, j;
	t = 0;
	for (j = 0; j < n; j++) {
		{ int a; a = j * 2; t = t + a; }
		{ int b, c; b = j; c = b + 1; t = t + b * c; }
	}
	return t;
}

addressed(n) int n;
{
	int x, k;
	x = 0;
	for (k = 0; k < n; k++) {
		setp(&x, x + k);
		table[k & 7] = x;
	}
	return x;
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
	bad = bad | check(sum(20), 3548, 1);
	bad = bad | check(fact(7), 5040, 2);
	fill(text, 'x', 13);
	bad = bad | check(slen(text), 13, 4);
	bad = bad | check(kind(9), 432, 8);
	bad = bad | check(apply(addrof_twice(), 5), 20, 16);
	bad = bad | check(blocks(6), 100, 32);
	bad = bad | check(addressed(6), 15, 64);
	bad = bad | check(swapped(258), 513, 128);
	bad = bad | check(fall(23), 355, 512);
	bad = bad | check(blockswitch(6), 42, 1024);
	bad = bad | check(blockswitch(4), 11, 2048);
	for (i = 0; i < 3; i++)
		bad = bad | check(swapped(i), i * 256, 256);
	return bad;
}
