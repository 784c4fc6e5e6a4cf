/* expect: 1234 */
/* The result of a comparison, of ! and of && and || is a truth value, not a
   pointer, even when its operands are pointers: nothing added to it or added
   to with it is scaled. */
int arr[8];
main()
{
	int *p, *q, n, r;
	p = arr;
	q = arr;
	n = 5;
	n += (p == q);
	r = n - 6;
	if (((p + 4) == (p + 4)) - 3 == -2) r = r + 4;
	if ((p < q + 1) + 1 == 2) r = r + 30;
	if ((!p) + 1 == 1) r = r + 200;
	if ((p && q) + 1 == 2) r = r + 1000;
	return r;
}
