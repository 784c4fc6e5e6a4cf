int a, b;
int g[3];
char *q;
f()
{
	while (b) {
		case a = 2;
	}
}
