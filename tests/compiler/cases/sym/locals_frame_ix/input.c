f(x)
int x;
{
	int i;
	char big[200];
	char after;
	i; after; x;
}
