/* expect: 168 */
/* sieve.c: counts the primes below 1000 with the sieve of Eratosthenes.
   main returns the count (168). */
#define LIMIT 1000

char flags[LIMIT];

sieve(n) int n;
{
	int i, k, count;
	for (i = 0; i < n; i++)
		flags[i] = 1;
	flags[0] = 0;
	flags[1] = 0;
	count = 0;
	for (i = 2; i < n; i++) {
		if (!flags[i])
			continue;
		count++;
		for (k = i + i; k < n; k += i)
			flags[k] = 0;
	}
	return count;
}

main()
{
	return sieve(LIMIT);
}
