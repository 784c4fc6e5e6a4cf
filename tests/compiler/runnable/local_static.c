/* expect: 15 */
/* A local static keeps its value between calls; control never runs into
   its storage. */
count()
{
	static int n;
	static char c[3];
	n = n + 1;
	c[1] = 5;
	return n;
}
main()
{
	int i, last;
	for (i = 0; i < 10; i++)
		last = count();
	return last + 5;
}
