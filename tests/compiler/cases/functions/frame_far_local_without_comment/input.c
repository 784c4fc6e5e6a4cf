f()
{
	char big[200];
	int x;
	x = 1;
}
