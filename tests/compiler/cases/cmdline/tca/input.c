int x; /* count */

char c;
main()
{
	f(1);
}
