/* expect: 9 */
int a[3];
int *p;
main()
{
	a[2] = 9;
	p = &a[1] + 1;
	return *p;
}
