int a[3];
int *p;
main()
{
	int x;
	p = a;
	a[1] = -1;
	x = 4;
	return (x + p[1]) + (p[1] < x);
}
