int i, j;
int *p;
int a[2];
main()
{
	p = a;
	i = 1;
	i += p;
	j = 5;
	j -= p;
	return i + j;
}
