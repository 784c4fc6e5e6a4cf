/* expect: 44 */
char c;
main()
{
	int i;
	c = 1;
	i = c = 300;
	return i;
}
