/* expect: 0 */
/* Calls of every shape the optimizer passes the last argument in HL for:
   the argument kept in BC, in the frame, reached from the stack, not read
   at all, its address taken and written through; calls inside
   expressions, and one call's value the argument of the next (recursion
   is in the examples' recurse.c). */
int g, calls;
int arr[8];
char carr[8];

one(n) int n; { return n + 1; }

twice(n) int n; { int i, s; s = 0; for (i = 0; i < 2; i++) s = s + n; return s + n - n; }

unused(a, b) int a, b; { calls++; return a; }

sub3(a, b, c) int a, b, c; { return a - b - c; }

bump(p) int *p; { *p = *p + 1; return *p; }

addr(x) int x; { bump(&x); bump(&x); return x; }

early(a, b) int a, b; { if (a) return b; calls++; return b + 1; }

h0(a0, a1, a2) int a0; char a1; int a2; { return a0 = a1; }

/* A frame word in DE before the locals are reserved, the locals released
   by pops: the argument is pushed on entry. */
mixed(a0, a1) int a0, a1;
{
	int t;
	t = (a0 |= h0(arr[1], a1, carr[0]));
	if (arr[(a1 || 17) & 7])
		t = -7;
	return (arr[0] ? 256 : a1) >> (arr[1] == t);
}

sum(p, n) char *p; int n;
{
	int s;
	s = 0;
	while (n--)
		s = s + *p++;
	return s;
}

main()
{
	int a[4], r, i;
	char text[6];
	for (i = 0; i < 5; i++)
		text[i] = i + 1;
	r = 0;
	if (one(one(one(4))) != 7) r = r + 1;
	if (twice(21) != 42) r = r + 2;
	if (unused(5, 6) + unused(7, 8) != 12) r = r + 4;
	if (sub3(10, 3, 2) != 5) r = r + 8;
	if (addr(40) != 42) r = r + 16;
	g = 0;
	if (bump(&g) + bump(&g) != 3) r = r + 32;
	if (early(1, 9) + early(0, 9) != 19) r = r + 64;
	if (sum(text, 5) != 15) r = r + 256;
	a[one(0)] = twice(3);
	if (a[1] != 6) r = r + 512;
	if (sub3(one(1), twice(1), one(-1)) != 0) r = r + 2048;
	if (calls != 3) r = r + 4096;
	if (mixed(mixed(237, 5), 1) != 1) r = r + 8192;
	return r;
}
