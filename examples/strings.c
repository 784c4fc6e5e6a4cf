/* expect: 1234 */
/* strings.c: string functions written in the subset, and a check of each.
   main returns 1234 when every check passes, else the number of the first
   check that failed. */
char buf[40];
char tmp[40];

strlen(s) char *s;
{
	int n;
	n = 0;
	while (*s++)
		n++;
	return n;
}

strcpy(d, s) char *d, *s;
{
	char *r;
	r = d;
	while (*d++ = *s++)
		;
	return r;
}

strcat(d, s) char *d, *s;
{
	strcpy(d + strlen(d), s);
	return d;
}

strcmp(a, b) char *a, *b;
{
	while (*a == *b) {
		if (*a == 0)
			return 0;
		a++;
		b++;
	}
	return *a - *b;
}

reverse(s) char *s;
{
	char *e, c;
	e = s + strlen(s) - 1;
	while (s < e) {
		c = *s;
		*s++ = *e;
		*e-- = c;
	}
}

strchr(s, c) char *s; int c;
{
	for (; *s; s++)
		if (*s == c)
			return s;
	return 0;
}

main()
{
	if (strlen("") != 0) return 1;
	if (strlen("calculator") != 10) return 2;
	strcpy(buf, "TI-");
	strcat(buf, "86");
	if (strcmp(buf, "TI-86") != 0) return 3;
	if (strcmp("abc", "abd") >= 0) return 4;
	if (strcmp("b", "a") <= 0) return 5;
	strcpy(tmp, "stressed");
	reverse(tmp);
	if (strcmp(tmp, "desserts")) return 6;
	if (strchr(buf, '-') != buf + 2) return 7;
	if (strchr(buf, 'x')) return 8;
	return 1234;
}
