/* expect: 4043 */
/* states.c: a switch-driven state machine that scans a text for numbers,
   words and comments.  main returns
   numbers * 1000 + words * 10 + the sum of the numbers mod 10. */
#define START	0
#define NUMBER	1
#define WORD	2
#define COMMENT	3

int numbers, words, sum;

scan(s) char *s;
{
	int state, value, c;
	state = START;
	value = 0;
	for (;;) {
		c = *s++;
		switch (state) {
		case START:
			if (c >= '0' && c <= '9') {
				value = c - '0';
				state = NUMBER;
			} else if (c >= 'a' && c <= 'z')
				state = WORD;
			else if (c == '#')
				state = COMMENT;
			break;
		case NUMBER:
			if (c >= '0' && c <= '9') {
				value = value * 10 + c - '0';
				break;
			}
			numbers++;
			sum += value;
			state = START;
			--s;
			break;
		case WORD:
			if (c >= 'a' && c <= 'z')
				break;
			words++;
			state = START;
			--s;
			break;
		case COMMENT:
			if (c == '\n')
				state = START;
			break;
		}
		if (c == 0)
			return;
	}
}

main()
{
	scan("add 12 to 30\n# not 99 counted\nthen 1 and 0\n");
	return numbers * 1000 + words * 10 + sum % 10;
}
