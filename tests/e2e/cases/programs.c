/* Small real programs: a sieve of primes, a bubble sort, integer square
   roots, a checksum over a string. */
#include "calc.h"
char sieve[200];
int data[12];
show(v) int v; { printd(v); putchar(' '); }
primes(n) int n;
{
	int i, j, count;
	count = 0;
	for (i = 2; i < n; i++) sieve[i] = 1;
	for (i = 2; i * i < n; i++)
		if (sieve[i])
			for (j = i * i; j < n; j += i) sieve[j] = 0;
	for (i = 2; i < n; i++) if (sieve[i]) count++;
	return count;
}
sort(a, n) int *a; int n;
{
	int i, j, t, swapped;
	for (i = 0; i < n - 1; i++) {
		swapped = 0;
		for (j = 0; j < n - 1 - i; j++)
			if (a[j] > a[j + 1]) { t = a[j]; a[j] = a[j + 1]; a[j + 1] = t; swapped = 1; }
		if (!swapped) break;
	}
}
isqrt(n) int n;
{
	int r;
	r = 0;
	while ((r + 1) * (r + 1) <= n && r < 181) r++;
	return r;
}
hash(s) char *s;
{
	int h;
	h = 0;
	while (*s) h = h * 31 + *s++;
	return h;
}
main()
{
	int i, seed;
	show(primes(200)); show(sieve[197]); show(sieve[199]);
	newline();
	seed = 7;
	for (i = 0; i < 12; i++) { seed = seed * 75 + 74; data[i] = seed % 1000; }
	sort(data, 12);
	for (i = 0; i < 12; i++) show(data[i]);
	newline();
	show(isqrt(0)); show(isqrt(99)); show(isqrt(100)); show(isqrt(32767));
	show(hash("hello")); show(hash("The quick brown fox"));
	newline();
}
