/* expect: 1098 */
/* recurse.c: recursive functions.  main returns
   fib(15) + fact(6) - hanoi(8) - ack(2, 3) = 610 + 720 - 255 - 9 = 1066,
   plus the greatest common divisor of 1071 and 462 (21) and the index of
   77 in the table 0, 7, 14, ... found by a recursive binary search (11):
   1066 + 21 + 11 = 1098. */
int table[100];

fib(n) int n;
{
	if (n < 2)
		return n;
	return fib(n - 1) + fib(n - 2);
}

fact(n) int n;
{
	if (n <= 1)
		return 1;
	return n * fact(n - 1);
}

/* moves needed for n discs */
hanoi(n) int n;
{
	if (n == 0)
		return 0;
	return hanoi(n - 1) + 1 + hanoi(n - 1);
}

ack(m, n) int m, n;
{
	if (m == 0)
		return n + 1;
	if (n == 0)
		return ack(m - 1, 1);
	return ack(m - 1, ack(m, n - 1));
}

gcd(a, b) int a, b;
{
	return b ? gcd(b, a % b) : a;
}

/* index of key in table[lo..hi], by halving */
find(key, lo, hi) int key, lo, hi;
{
	int mid;
	if (lo > hi)
		return -1;
	mid = (lo + hi) / 2;
	if (table[mid] == key)
		return mid;
	if (table[mid] < key)
		return find(key, mid + 1, hi);
	return find(key, lo, mid - 1);
}

main()
{
	int i;
	for (i = 0; i < 100; i++)
		table[i] = 7 * i;
	return fib(15) + fact(6) - hanoi(8) - ack(2, 3) + gcd(1071, 462)
		+ find(77, 0, 99);
}
