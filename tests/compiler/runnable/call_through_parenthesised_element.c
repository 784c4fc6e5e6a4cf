/* expect: 5 */
plus1(x) int x;
{
	return x + 1;
}
addr()
{
#asm
	ld	hl,plus1
#endasm
}
main()
{
	int t[2];
	t[1] = addr();
	return (t[1])(4);
}
