/* expect: 21 */
/* A subscripted element is a plain value: x + p[1] does not scale x, a
   comparison with it is signed, and &p[1] points to int. */
int a[4];
main()
{
	int *p, x, r;
	p = a;
	a[1] = -1;
	a[2] = 6;
	x = 4;
	r = 0;
	if (x + p[1] == 3) r = r + 1;
	if (p[1] < x) r = r + 2;
	if (a[1] < x) r = r + 4;
	if (*(&p[1] + 1) == 6) r = r + 8;
	if (&a[1] + 1 == &a[2]) r = r + 16;
	return r - 10;
}
