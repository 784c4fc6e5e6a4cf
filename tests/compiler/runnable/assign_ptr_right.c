/* expect: 7 */
/* After += or -= whose right operand alone is a pointer, the store goes to
   the left operand; the pointer is left unchanged. */
int a[3];
main()
{
	int i, j, k, *p;
	p = a;
	k = p;
	i = 1;
	i += p;
	j = 5;
	j -= p;
	if (p != a) return 99;
	if (i - k != 2) return 98;
	if (j + k != 5) return 97;
	return 7;
}
