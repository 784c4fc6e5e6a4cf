/* expect: 15 */
/* The value of an assignment to a char is the char's new value: the stored
   byte, sign-extended, wherever the value goes on. */
char c;
main()
{
	int i, r;
	char d;
	r = 0;
	i = c = 300;
	if (i == 44) r = r + 1;
	c = 127;
	i = ++c;
	if (i == -128) r = r + 2;
	if ((d = 256) == 0) r = r + 4;
	i = d = c += 200;
	if (i == 72 && c == 72) r = r + 8;
	return r;
}
