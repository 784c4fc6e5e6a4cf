int a;
int g[10];
char s[10];
char *p;
int i;
extern char b[];
f()
{
	a = sizeof(int);
}
