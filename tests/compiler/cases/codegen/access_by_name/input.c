char c;
int i;
char *p;
int *q;
static char sc;
extern int ei;
f()
{
	c = c;
	i = i;
	p = p;
	q = q;
	sc = ei;
}
