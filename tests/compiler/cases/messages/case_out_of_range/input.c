int a, b;
int g[3];
char *q;
f()
{
	switch (a) {
	case -40000: ;
	}
}
