/* Recursion: direct, mutual, and with many live frames. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
fib(n) int n; { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }
fact(n) int n; { if (n <= 1) return 1; return n * fact(n - 1); }
ack(m, n) int m, n;
{
	if (m == 0) return n + 1;
	if (n == 0) return ack(m - 1, 1);
	return ack(m - 1, ack(m, n - 1));
}
iseven(n) int n; { if (n == 0) return 1; return isodd(n - 1); }
isodd(n) int n; { if (n == 0) return 0; return iseven(n - 1); }
hanoi(n, from, to, via) int n, from, to, via;
{
	if (n == 0) return 0;
	return hanoi(n - 1, from, via, to) + 1 + hanoi(n - 1, via, to, from);
}
gcd(a, b) int a, b; { if (b == 0) return a; return gcd(b, a % b); }
main()
{
	show(fib(15)); show(fact(7)); show(fact(8)); show(ack(2, 3));
	show(iseven(10)); show(isodd(7)); show(iseven(7));
	show(hanoi(10, 1, 3, 2)); show(gcd(1071, 462)); show(gcd(-12, 18));
	newline();
}
