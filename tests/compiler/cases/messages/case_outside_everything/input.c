int a, b;
int g[3];
char *q;
f()
{
	case a = 2;
}
