/* expect: 42 */
/* Numbers at the ends of the 16-bit range are taken as written. */
main()
{
	int x, y;
	x = 65535;
	y = -32768;
	if (x != -1) return 1;
	if (y - 1 != 32767) return 2;
	if (0xFFFF != -1) return 3;
	if (0177777 != 65535) return 4;
	return 42;
}
